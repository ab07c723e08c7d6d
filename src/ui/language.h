// The language the game is shown in. Russian is the design's own and the
// source of every text; English is a translation of it, made with the
// toolkit's tools (translations/quillmoret_en.ts). The rules and the game's
// record keep the design's texts: a text is translated where it is shown.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

enum class Language { Russian, English };

// A design text where the source names it: the text itself, in the design's
// Russian, marked with the window or subsystem it belongs to for the
// translation's catalogue (translations/quillmoret_en.ts). DESIGN_TEXT gives
// the table's char16_t literal, DESIGN_STRING a QString; where it is shown,
// ShownText() translates it.
#define DESIGN_TEXT(context, text) u"" text
#define DESIGN_STRING(context, text) QStringLiteral(text)

// The language a desktop asks for, read as every toolkit program reads it:
// the first entry of LANGUAGE, then LC_ALL, LC_MESSAGES and LANG. A system
// with no language set (or the C or POSIX locale) and a Russian one get the
// design's Russian; any other gets English, the game's one translation.
Language LanguageFromEnvironment(const std::function<QByteArray(const char*)>& variable);
Language DesktopLanguage();

// The player's own choice from the menu, kept in his settings for the next
// start; none while he has never chosen.
std::optional<Language> RememberedLanguage();
void RememberLanguage(Language language);
// What the program starts in: the player's choice, else the desktop's.
Language StartingLanguage();

Language GameLanguage();
// Shows the game in the language from now on. Every open window hears of it
// (the toolkit's LanguageChange) and shows itself anew.
void SetGameLanguage(Language language);
// The player's choice from the menu: shown at once and remembered for the
// next start.
void ChooseLanguage(Language language);

// A design text that the source names, in the language shown. The context
// names the window or the subsystem the text belongs to.
QString translate(const char* context, const char* designText);
// Any design text the game has, whole or built from one of its patterns
// ("… %1 …"), in the language shown: for texts that reach a window, a box or
// the chronicle from the rules, which keep them as the design has them.
QString ShownText(const QString& designText);
