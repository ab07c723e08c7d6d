// The save and load dialog, and the two commands that open it.
#include "saves/frmLocGame.h"

#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/palette.h"
#include "ui/language.h"
#include "ui/modal.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

const ControlRow frmLocGame::Rows[] = {
    LabelRow("Label1", Into<&frmLocGame::Label1>, DESIGN_TEXT("frmLocGame", "Сохранённые игры:"),
             {120, 120, 4455, 255}, SystemFont),
    {.kind = ControlKind::ListBox,
     .name = "List1",
     .place = {120, 360, 4575, 1815},
     .bind = Into<&frmLocGame::List1>},
    {.kind = ControlKind::TextBox,
     .name = "Text1",
     .place = {120, 2280, 4575, 285},
     .bind = Into<&frmLocGame::Text1>},
    // Its caption is the command's, set at each opening.
    AsDefault(ButtonRow("Command1", Into<&frmLocGame::Command1>, u"", {1680, 2640, 1455, 375},
                        SystemFont, On<&frmLocGame::Command1_Click>)),
    ButtonRow("Command2", Into<&frmLocGame::Command2>, DESIGN_TEXT("frmLocGame", "Отмена"),
              {3240, 2640, 1455, 375}, SystemFont, On<&frmLocGame::Command2_Click>),
};

namespace {

enum class Command { Save, Load };

struct CommandLook {
    const char16_t* caption;
    const char16_t* confirm;
    bool nameEditable;
};
const CommandLook Looks[] = {
    {DESIGN_TEXT("frmLocGame", "Сохранение игры"), DESIGN_TEXT("frmLocGame", "Сохранить"), true},
    {DESIGN_TEXT("frmLocGame", "Загрузка игры"), DESIGN_TEXT("frmLocGame", "Загрузить"), false},
};

// Shows the dialog for the command over the window on top and returns the
// chosen name, empty when nothing is to be done. The folders are listed
// before every showing.
QString askName(Command command, const QStringList& folders, const QString& nameFolder = {}) {
    const CommandLook& look = Looks[int(command)];
    frmLocGame& dialog = Form<frmLocGame>();
    dialog.checkNamesFor(nameFolder);
    dialog.ListSavedGames(folders);
    dialog.prepareFor(QString::fromUtf16(look.caption), QString::fromUtf16(look.confirm),
                      look.nameEditable);
    Modals().showModal(&dialog);
    return dialog.chosenName();
}

// Says what keeps the name from becoming a file in the folder, if anything does.
bool refusedName(const QString& name, const QString& folder) {
    const QString problem = SaveNameProblem(name, folder);
    if (problem.isEmpty())
        return false;
    MsgBox(DESIGN_STRING("saves", "%1. Введите корректное имя").arg(problem),
           DESIGN_STRING("saves", "Внимание"), MsgIcon::Exclamation);
    return true;
}

// No folder takes a save: the program's can't be written, and without a home
// there is no folder of the player's own to fall back on.
void refuseHomelessSave() {
    MsgBox(DESIGN_STRING("saves", "Игру здесь не сохранить: в папку программы писать нельзя, "
                                  "а домашней папки у вас нет!"),
           DESIGN_STRING("saves", "Сохранение игры"), MsgIcon::Critical);
}

} // namespace

frmLocGame::frmLocGame() {
    static const WindowTable table{
        .name = "frmLocGame",
        .caption = u"",
        .width = 4815,
        .height = 3075,
        .rows = Rows,
        .look = WindowLook::Dialog,
        // Closing the window any other way than with its buttons is a cancel.
        .close = CloseRule::Handler,
        .onClose = On<&frmLocGame::Command2_Click>,
    };
    build(table);
    // The entry with the current-item frame is the chosen one, however the
    // frame came to it: a click, the keyboard, or the dialog's opening. A
    // click on it picks it again after a name was typed over it.
    connect(List1, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { RunGuardedHandler([&] { List1_Click(item); }); });
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { RunGuardedHandler([&] { List1_Click(item); }); });
    connect(List1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { RunGuardedHandler([&] { List1_DblClick(item); }); });
    // A typed name puts the frame on the entry of that name, or on none: the
    // list then shows no entry as chosen that the confirm would not take.
    connect(Text1, &QLineEdit::textEdited, this,
            [this](const QString& text) { RunGuardedHandler([&] { Text1_Change(text); }); });
}

void frmLocGame::Command1_Click() {
    // A name refused stays in the box, and the dialog open, to be corrected.
    if (!m_nameFolder.isEmpty() && !Text1->text().isEmpty() &&
        refusedName(Text1->text(), m_nameFolder)) {
        Text1->setFocus();
        return;
    }
    hide();
}

void frmLocGame::Command2_Click() {
    Text1->clear();
    hide();
}

void frmLocGame::List1_Click(QListWidgetItem* item) {
    if (!item) {
        m_chosen = -1;
        return;
    }
    // Set only when it differs, so that a name being typed keeps its caret.
    if (Text1->text() != item->text())
        Text1->setText(item->text());
    m_chosen = item->data(Qt::UserRole).toLongLong();
}

void frmLocGame::List1_DblClick(QListWidgetItem* item) {
    if (!item)
        return;
    List1_Click(item);
    Command1_Click();
}

void frmLocGame::Text1_Change(const QString& text) {
    const QList<QListWidgetItem*> named = List1->findItems(text, Qt::MatchExactly);
    frameEntry(named.isEmpty() ? -1 : List1->row(named.first()));
}

void frmLocGame::frameEntry(int row) {
    // Through the view, not the list's own setter: a list told so frames no
    // entry of its own accord when the focus comes to it.
    List1->setCurrentIndex(row < 0 ? QModelIndex() : List1->model()->index(row, 0));
}

std::optional<SavedGame> frmLocGame::chosenGame() const {
    if (m_chosen < 0 || m_chosen >= m_games.size())
        return std::nullopt;
    return m_games[m_chosen];
}

void frmLocGame::ListSavedGames(const QStringList& folders) {
    List1->clear();
    m_chosen = -1;
    m_games = SavedGames(folders);
    for (qsizetype index = 0; index < m_games.size(); ++index) {
        const QString name = StripExtension(m_games[index].file);
        if (name.isEmpty())
            continue;
        auto* item = new QListWidgetItem(name, List1);
        item->setData(Qt::UserRole, qlonglong(index));
    }
    // No entry is current until one is chosen: a list that gets the focus
    // without one would frame its first entry, a choice nobody made.
    frameEntry(-1);
}

void frmLocGame::unloadForm() {
    Text1->clear();
    m_chosen = -1;
    m_prepared = false;
}

void SaveGame() {
    Guarded([] {
        const SaveFolders folders = GameSaveFolders();
        if (folders.writable.isEmpty()) {
            if (folders.homeless) {
                refuseHomelessSave();
                return;
            }
            RaiseError(ErrPathFileAccess);
        }
        const QString& folder = folders.writable;
        const QString name = askName(Command::Save, folders.listed, folder);
        // The dialog took only a name it could check; a file is never written
        // under one that did not pass.
        if (name.isEmpty() || refusedName(name, folder))
            return;
        // A listed game saved under its own name replaces its very file, a
        // name in Windows-1251 or an extension in small letters included.
        const std::optional<SavedGame> listed = Form<frmLocGame>().chosenGame();
        if (listed && listed->folder == folder && StripExtension(listed->file) == name)
            WriteSaveFile(listed->path);
        else
            WriteSaveFile(AddBackslash(folder) + name + SaveExtension);
    });
}

// Loading needs no folder that can be written: the games in a SAVE beside the
// program that can't be written are listed and loaded all the same.
void LoadGame() {
    Guarded([] {
        const SaveFolders folders = GameSaveFolders();
        const QString name = askName(Command::Load, folders.listed);
        if (name.isEmpty())
            return;
        // A copy: the dialog may list again while the game loads.
        const std::optional<SavedGame> listed = Form<frmLocGame>().chosenGame();
        // The entry's own file, by its own bytes: "game.qzv" beside "game.QZV",
        // or a name copied from a Windows machine that is not UTF-8 beside its
        // twin in UTF-8, are games of their own.
        if (listed && StripExtension(listed->file) == name) {
            ReadSaveFile(listed->path, listed->file);
            return;
        }
        const QString folder = listed ? listed->folder : folders.writable;
        if (folder.isEmpty())
            return;
        const QString fileName = name + SaveExtension;
        ReadSaveFile(AddBackslash(folder) + fileName, fileName);
    });
}

void frmLocGame::prepareFor(const QString& caption, const QString& confirm, bool nameEditable) {
    m_caption = caption;
    m_confirm = confirm;
    m_prepared = true;
    showCommand();
    Text1->clear();
    Text1->setEnabled(nameEditable);
    // The player types straight away, and Enter confirms from the name box.
    // Loading starts at the first game, chosen and framed, which Enter loads.
    if (nameEditable) {
        Text1->setFocus();
    } else {
        if (List1->count() > 0)
            List1->setCurrentRow(0);
        List1->setFocus();
    }
}

void frmLocGame::showCommand() {
    Label1->setText(ShownText(DESIGN_STRING("frmLocGame", "Доступные игры:")));
    setWindowTitle(ShownText(m_caption));
    Command1->setText(ShownText(m_confirm));
}

void frmLocGame::languageChanged() {
    if (m_prepared)
        showCommand();
}

QString frmLocGame::chosenName() const {
    return Text1->text();
}
