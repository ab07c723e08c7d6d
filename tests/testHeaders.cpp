// Gives the tests' shared precompiled headers a target of their own.
