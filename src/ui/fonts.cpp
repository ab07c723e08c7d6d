// Font mapping. Labels are sized in twips for the Windows fonts, so a stand-in
// with wider letters clips or overflows them: each family is mapped to a clone
// of the same metrics where Debian has one.
#include "ui/fonts.h"

#include <QFontMetrics>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <thread>

#ifdef QUILLMORET_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

struct Mapping {
    WinFont font;
    // Installed families in order of preference.
    const char* candidates[3];
};

const Mapping Mappings[] = {
    {WinFont::Tahoma, {"Tahoma", "DejaVu Sans Condensed", "DejaVu Sans"}},
    // No installed font has Verdana's metrics; DejaVu Sans comes from the same
    // wide, open design and fits the headings drawn in it.
    {WinFont::Verdana, {"DejaVu Sans", "Liberation Sans", nullptr}},
    {WinFont::Arial, {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {WinFont::MsSansSerif, {"MS Sans Serif", "Tahoma", "Liberation Sans"}},
    {WinFont::TimesNewRoman, {"Liberation Serif", "Tinos", "DejaVu Serif"}},
};

// Clones that fontconfig does not scan by itself.
const char* const ExtraFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
    "/usr/share/wine/fonts/ms_sans_serif.ttf",
};

const Mapping& mappingOf(WinFont font) {
    for (const Mapping& mapping : Mappings)
        if (mapping.font == font)
            return mapping;
    return Mappings[0];
}

QHash<int, QString>& familyCache() {
    static QHash<int, QString> cache;
    return cache;
}

// The sizes FontToFit found: the town's windows fit the same captions in the
// same widths at every load, and each fit measures the text at every quarter
// point down from the designed size. A few hundred captions exist; the cache
// starts afresh when it holds more than that.
struct FitKey {
    QFont font;
    QString text;
    int width;
    double smallest;
    // The same font measures differently on a screen of another density.
    qreal density;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.text, key.width, key.smallest, key.density);
}

constexpr qsizetype FittedFontsKept = 1024;

QHash<FitKey, double>& fittedPoints() {
    static QHash<FitKey, double> cache;
    return cache;
}

// What TextWidth and LineHeight measured: each load of a window sets its
// table's captions again, in the same fonts. A line height is kept under the
// font with no text.
struct TextKey {
    QFont font;
    QString text;
    qreal density;
    bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font, key.text, key.density);
}

constexpr qsizetype MeasuresKept = 1024;

QHash<TextKey, int>& measures() {
    static QHash<TextKey, int> cache;
    return cache;
}

qreal screenDensity() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

// A bitmap-only family has glyphs at the pixel sizes it was drawn for and no
// others. On a screen of two device pixels per pixel its small glyphs come out
// at the doubled spacing, thin and far apart, so only outline fonts serve there.
bool fitsTheScreens(const QString& family) {
    const bool dense = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    return !dense || QFontDatabase::isSmoothlyScalable(family);
}

// The first of the families that is installed and serves the screens; when
// none is, the toolkit's own font of that kind.
QString firstInstalled(const char* const (&candidates)[3], QFontDatabase::SystemFont otherwise) {
    const QStringList families = QFontDatabase::families();
    for (const char* candidate : candidates) {
        if (!candidate)
            continue;
        const QString family = QString::fromLatin1(candidate);
        if (families.contains(family) && fitsTheScreens(family))
            return family;
    }
    return QFontDatabase::systemFont(otherwise).family();
}

QString lookUpFamily(WinFont font) {
    return firstInstalled(mappingOf(font).candidates, QFontDatabase::GeneralFont);
}

// DejaVu Sans Mono comes with the rest of DejaVu, which the game installs;
// Liberation Mono with the Arial and Times New Roman clones.
const char* const FixedPitchFamilies[3] = {"DejaVu Sans Mono", "Liberation Mono", nullptr};
// The size the toolkit gives its own fixed-pitch font where no desktop sets
// one: 14-pixel lines of 7-pixel letters on a screen of 96 dots an inch.
constexpr double FixedPitchPoints = 9;

QString installedFamily(WinFont font) {
    auto& cache = familyCache();
    const int key = static_cast<int>(font);
    auto found = cache.find(key);
    if (found == cache.end())
        found = cache.insert(key, lookUpFamily(font));
    return *found;
}

// The thread reading the font configuration, if one was started; a program
// that ends before its fonts are installed still waits for it.
struct ConfigReader {
    std::thread thread;
    ~ConfigReader() { wait(); }
    void wait() {
        if (thread.joinable())
            thread.join();
    }
};

ConfigReader& configReader() {
    static ConfigReader reader;
    return reader;
}

} // namespace

void StartReadingFontConfig() {
#ifdef QUILLMORET_FONTCONFIG
    // The toolkit reads the same configuration on its first font, and finds
    // it read: the library keeps one configuration for the whole program.
    if (!configReader().thread.joinable())
        configReader().thread = std::thread([] { FcInit(); });
#endif
}

void InstallGameFonts() {
    configReader().wait();
    for (const char* path : ExtraFontFiles) {
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    }
    familyCache().clear();
    fittedPoints().clear();
    measures().clear();
}

namespace {

template <class Measure> int measured(const QFont& font, const QString& text, Measure measure) {
    const TextKey key{font, text, screenDensity()};
    QHash<TextKey, int>& cache = measures();
    if (const auto found = cache.constFind(key); found != cache.cend())
        return *found;
    const int value = measure(QFontMetrics(font));
    if (cache.size() >= MeasuresKept)
        cache.clear();
    cache.insert(key, value);
    return value;
}

} // namespace

int TextWidth(const QFont& font, const QString& text) {
    return measured(font, text, [&text](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(text);
    });
}

int LineHeight(const QFont& font) {
    return measured(font, QString(), [](const QFontMetrics& metrics) { return metrics.height(); });
}

QFont FontToFit(const QFont& font, const QString& text, int width, double smallest) {
    QFont fitted = font;
    const FitKey key{font, text, width, smallest, screenDensity()};
    QHash<FitKey, double>& cache = fittedPoints();
    if (const auto found = cache.constFind(key); found != cache.cend()) {
        fitted.setPointSizeF(*found);
        return fitted;
    }
    double points = font.pointSizeF();
    // A quarter of a point at a time: the steps a designed size is written in.
    for (; points > smallest; points -= 0.25) {
        fitted.setPointSizeF(points);
        if (QFontMetrics(fitted).horizontalAdvance(text) <= width)
            break;
    }
    if (points <= smallest)
        points = smallest;
    if (cache.size() >= FittedFontsKept)
        cache.clear();
    cache.insert(key, points);
    fitted.setPointSizeF(points);
    return fitted;
}

QFont FixedPitchFont() {
    QFont result(firstInstalled(FixedPitchFamilies, QFontDatabase::FixedFont));
    result.setStyleHint(QFont::TypeWriter);
    result.setPointSizeF(FixedPitchPoints);
    return result;
}

QFont GameFont(WinFont font, double points, bool bold) {
    QFont result(installedFamily(font));
    result.setPointSizeF(points);
    result.setWeight(bold ? QFont::Bold : QFont::Normal);
    result.setStyleStrategy(QFont::PreferAntialias);
    return result;
}
