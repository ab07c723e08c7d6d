// Choosing the language, the toolkit's translator, and the texts shown from
// the rules translated by the same catalogue.
#include "ui/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <utility>
#include <vector>

namespace {

Language current = Language::Russian;

// "ru_RU.UTF-8", "en_GB", "C.UTF-8" and the like, by their language alone.
std::optional<Language> languageNamed(const QByteArray& value) {
    QByteArray name = value;
    for (const char end : {'.', '@', '_'}) {
        const qsizetype at = name.indexOf(end);
        if (at >= 0)
            name.truncate(at);
    }
    if (name.isEmpty())
        return std::nullopt;
    if (name == "C" || name == "POSIX" || name == "ru")
        return Language::Russian;
    return Language::English;
}

QString settingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quillmoret/quillmoret.conf");
}

const QString LanguageKey = QStringLiteral("language");

// A pattern of the catalogue: its source as an expression whose groups are
// the arguments in the order they stand, and the number of each.
struct Pattern {
    QRegularExpression source;
    std::vector<int> arguments;
    QString translation;
};

// Every source of the English catalogue with its translation, read from the
// catalogue itself: what the rules keep is the design's text, with no word
// of which window or subsystem it came from.
struct Catalogue {
    QHash<QString, QString> whole;
    std::vector<Pattern> patterns;
};

const QRegularExpression ArgumentMark(QStringLiteral("%([1-9])"));

void addPattern(Catalogue& catalogue, const QString& source, const QString& translation) {
    Pattern pattern;
    pattern.translation = translation;
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (const QRegularExpressionMatch& mark : ArgumentMark.globalMatch(source)) {
        expression += QRegularExpression::escape(source.mid(from, mark.capturedStart() - from));
        expression += QStringLiteral("(.*?)");
        pattern.arguments.push_back(mark.captured(1).toInt());
        from = mark.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(from)) + QLatin1Char('$');
    pattern.source.setPattern(expression);
    pattern.source.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    catalogue.patterns.push_back(std::move(pattern));
}

// The text of a <source> or <translation>: the catalogue writes a character
// that XML cannot hold (a carriage return) as <byte value="xd"/> within it.
QString readText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("byte")) {
                QString value = xml.attributes().value(QLatin1String("value")).toString();
                if (value.startsWith(QLatin1Char('x')))
                    value.remove(0, 1);
                bool ok = false;
                const uint code = value.toUInt(&ok, 16);
                if (ok)
                    text += QChar(char16_t(code));
            }
            xml.skipCurrentElement();
            break;
        case QXmlStreamReader::EndElement:
            return text;
        default:
            break;
        }
    }
    return text;
}

Catalogue readCatalogue() {
    Catalogue catalogue;
    QFile file(QStringLiteral(":/i18n/quillmoret_en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = readText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString translation = readText(xml);
            if (!finished || translation.isEmpty())
                continue;
            if (ArgumentMark.match(source).hasMatch())
                addPattern(catalogue, source, translation);
            else
                catalogue.whole.insert(source, translation);
        }
    }
    // The longest pattern first: a pattern inside another never takes its text.
    std::stable_sort(catalogue.patterns.begin(), catalogue.patterns.end(),
                     [](const Pattern& a, const Pattern& b) {
                         return a.source.pattern().size() > b.source.pattern().size();
                     });
    return catalogue;
}

const Catalogue& catalogue() {
    static const Catalogue read = readCatalogue();
    return read;
}

QTranslator& translator() {
    static QTranslator english;
    return english;
}

QString shownIn(const Catalogue& english, const QString& text, int depth) {
    if (text.isEmpty())
        return text;
    if (const auto whole = english.whole.constFind(text); whole != english.whole.cend())
        return *whole;
    if (depth > 2)
        return text;
    for (const Pattern& pattern : english.patterns) {
        const QRegularExpressionMatch match = pattern.source.match(text);
        if (!match.hasMatch())
            continue;
        QString shown = pattern.translation;
        // An argument may be a design text itself: a job's title in its line.
        for (std::size_t group = 0; group < pattern.arguments.size(); ++group)
            shown.replace(QLatin1Char('%') + QString::number(pattern.arguments[group]),
                          shownIn(english, match.captured(int(group) + 1), depth + 1));
        return shown;
    }
    return text;
}

} // namespace

Language LanguageFromEnvironment(const std::function<QByteArray(const char*)>& variable) {
    // LANGUAGE is a list of languages in the order they are wanted.
    const QList<QByteArray> wanted = variable("LANGUAGE").split(':');
    for (const QByteArray& entry : wanted)
        if (const std::optional<Language> language = languageNamed(entry))
            return *language;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::optional<Language> language = languageNamed(variable(name)))
            return *language;
    return Language::Russian;
}

Language DesktopLanguage() {
    return LanguageFromEnvironment([](const char* name) { return qgetenv(name); });
}

std::optional<Language> RememberedLanguage() {
    // Most starts have no choice remembered: a look at the file is all they
    // pay, not the settings machinery the toolkit builds on its first use.
    const QString file = settingsFile();
    if (!QFile::exists(file))
        return std::nullopt;
    const QSettings settings(file, QSettings::IniFormat);
    const QString value = settings.value(LanguageKey).toString();
    if (value == QLatin1String("ru"))
        return Language::Russian;
    if (value == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

void RememberLanguage(Language language) {
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue(LanguageKey,
                      language == Language::English ? QStringLiteral("en") : QStringLiteral("ru"));
    settings.sync();
}

Language StartingLanguage() {
    return RememberedLanguage().value_or(DesktopLanguage());
}

Language GameLanguage() {
    return current;
}

void SetGameLanguage(Language language) {
    current = language;
    if (!QCoreApplication::instance())
        return;
    // Either tells every window of the change, which shows itself anew.
    QCoreApplication::removeTranslator(&translator());
    if (language == Language::English &&
        translator().load(QStringLiteral(":/i18n/quillmoret_en.qm")))
        QCoreApplication::installTranslator(&translator());
}

void ChooseLanguage(Language language) {
    RememberLanguage(language);
    if (language != GameLanguage())
        SetGameLanguage(language);
}

QString translate(const char* context, const char* designText) {
    if (current == Language::Russian)
        return QString::fromUtf8(designText);
    return QCoreApplication::translate(context, designText);
}

QString ShownText(const QString& designText) {
    if (current == Language::Russian)
        return designText;
    return shownIn(catalogue(), designText, 0);
}
