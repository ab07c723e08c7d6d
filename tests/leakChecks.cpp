// What the leak checker of a sanitizer build leaves unreported in every test;
// in other builds nothing calls this.

// The scripted end of the program is an exception, and it unwinds through
// Qt's own frames, which are built without clean-up for exceptions: the
// QPointer guards on those frames never give back their share of the control
// block. Once the window they guarded is destroyed between two tests, nothing
// points to the block any more.
// Qt's font engine keeps the fallback patterns it asked fontconfig for and,
// when the program ends with the engine still cached, never frees them; the
// checker's quick stack walk stops inside fontconfig, so the library is named.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:libfontconfig.so\n";
}
