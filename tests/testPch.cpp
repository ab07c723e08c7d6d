// Compiled only so that the tests have a precompiled header to share.
