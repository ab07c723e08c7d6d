// The save and load dialog: one window for both commands, listing the saved
// games and taking the chosen name.
#pragma once

#include "saves/saveFolder.h"
#include "support/tableWindow.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmLocGame : public TableWindow {
public:
    frmLocGame();

    void Command1_Click();
    void Command2_Click();
    void List1_Click(QListWidgetItem* item);
    void List1_DblClick(QListWidgetItem* item);
    void Text1_Change(const QString& text);

    // The folder a typed name must do as a file name for, checked as the
    // player confirms; empty when the name is only picked from the list.
    void checkNamesFor(const QString& folder) { m_nameFolder = folder; }

    // Rebuilds List1 from the folders; each entry remembers its file.
    void ListSavedGames(const QStringList& folders);
    // The file of the entry last copied into Text1, or none: loading the
    // entry's name loads that very file, and saving under it replaces it.
    std::optional<SavedGame> chosenGame() const;
    // The dialog for a command: its title, its confirm's caption (the design's
    // texts, shown in the language shown), and whether
    // a name may be typed or only picked. Loading starts at the first game,
    // chosen and framed; saving, at an empty name box.
    void prepareFor(const QString& caption, const QString& confirm, bool nameEditable);
    // The name the dialog was left with, empty when nothing is to be done.
    QString chosenName() const;

protected:
    // A new game that closes the dialog counts as its cancel.
    void unloadForm() override;
    // The command's title and captions are shown anew in the language shown now.
    void languageChanged() override;

private:
    static const ControlRow Rows[];

    void frameEntry(int row);
    // The command's title, its confirm's caption and the list's heading.
    void showCommand();

    QLabel* Label1;
    QListWidget* List1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    QList<SavedGame> m_games;
    qsizetype m_chosen = -1;
    QString m_nameFolder;
    // The command the dialog was last prepared for, as the design names it;
    // none once a new game has closed the dialog.
    QString m_caption;
    QString m_confirm;
    bool m_prepared = false;
};

// The two commands that open this dialog over the window on top, then write
// or read the chosen game.
void SaveGame();
void LoadGame();
