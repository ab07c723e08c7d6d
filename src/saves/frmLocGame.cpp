// The save and load dialog, and the two commands that open it.
#include "saves/frmLocGame.h"

#include "saves/saveFile.h"
#include "saves/saveFolder.h"
#include "support/errors.h"
#include "support/files.h"
#include "support/palette.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

const ControlRow LocGameRows[] = {
    LabelRow("Label1", Into<&frmLocGame::Label1>, u"Сохранённые игры:", {120, 120, 4455, 255},
             SystemFont),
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
    ButtonRow("Command2", Into<&frmLocGame::Command2>, u"Отмена", {3240, 2640, 1455, 375},
              SystemFont, On<&frmLocGame::Command2_Click>),
};

const WindowTable LocGameTable{
    .name = "frmLocGame",
    .caption = u"",
    .width = 4815,
    .height = 3075,
    .rows = LocGameRows,
    .look = WindowLook::Dialog,
    // Closing the window any other way than with its buttons is a cancel.
    .close = CloseRule::Handler,
    .onClose = On<&frmLocGame::Command2_Click>,
};

enum class Command { Save, Load };

struct CommandLook {
    const char16_t* caption;
    const char16_t* confirm;
    bool nameEditable;
};
const CommandLook Looks[] = {
    {u"Сохранение игры", u"Сохранить", true},
    {u"Загрузка игры", u"Загрузить", false},
};

// Shows the dialog for the command over the window on top and returns the
// chosen name, empty when nothing is to be done. The folder is made and
// listed before every showing.
QString askName(Command command, const QString& folder) {
    const CommandLook& look = Looks[int(command)];
    frmLocGame& dialog = Form<frmLocGame>();
    dialog.ListSavedGames(folder);
    dialog.Label1->setText(QStringLiteral("Доступные игры:"));
    dialog.Text1->clear();
    dialog.Text1->setEnabled(look.nameEditable);
    dialog.setWindowTitle(QString::fromUtf16(look.caption));
    dialog.Command1->setText(QString::fromUtf16(look.confirm));
    // The player types straight away, and Enter confirms from the name box.
    if (look.nameEditable)
        dialog.Text1->setFocus();
    else
        dialog.List1->setFocus();
    Ui().showModal(&dialog);
    return dialog.Text1->text();
}

} // namespace

frmLocGame::frmLocGame() {
    build(LocGameTable);
    // A click, or a move with the keyboard, picks an entry. The current entry
    // that the list takes when it gets the focus is no choice of the player's.
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { RunGuardedHandler([&] { List1_Click(item); }); });
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = List1->selectedItems();
        if (!selected.isEmpty())
            RunGuardedHandler([&] { List1_Click(selected.first()); });
    });
}

void frmLocGame::Command1_Click() {
    hide();
}

void frmLocGame::Command2_Click() {
    Text1->clear();
    hide();
}

void frmLocGame::List1_Click(QListWidgetItem* item) {
    if (!item)
        return;
    Text1->setText(item->text());
    m_chosenFile = item->data(Qt::UserRole).toString();
}

void frmLocGame::ListSavedGames(const QString& folder) {
    List1->clear();
    m_chosenFile.clear();
    for (const QString& file : SavedGameFiles(folder)) {
        const QString name = StripExtension(file);
        if (name.isEmpty())
            continue;
        auto* item = new QListWidgetItem(name, List1);
        item->setData(Qt::UserRole, file);
    }
}

void frmLocGame::unloadForm() {
    Text1->clear();
    m_chosenFile.clear();
}

void SaveGame() {
    Guarded([] {
        const QString folder = SaveFolder();
        const QString name = askName(Command::Save, folder);
        if (name.isEmpty())
            return;
        if (!IsSafeSaveName(name, folder)) {
            MsgBox(QStringLiteral("Введите корректное имя"), QStringLiteral("Внимание"),
                   MsgIcon::Exclamation);
            return;
        }
        WriteSaveFile(AddBackslash(folder) + name + SaveExtension);
    });
}

void LoadGame() {
    Guarded([] {
        const QString folder = SaveFolder();
        const QString name = askName(Command::Load, folder);
        if (name.isEmpty())
            return;
        QString fileName = name + SaveExtension;
        const QString& listed = Form<frmLocGame>().chosenFile();
        if (!FileExists(AddBackslash(folder) + fileName) && !listed.isEmpty())
            fileName = listed;
        ReadSaveFile(AddBackslash(folder) + fileName, fileName);
    });
}
