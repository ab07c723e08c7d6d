// The online window: the two dial-up lines' controls, the three web sites
// behind the internet and the joke page. The window shows the game's lines,
// which the player works through it.
#pragma once

#include "online/dialUp.h"
#include "support/tableWindow.h"

#include <QString>

#include <array>

class ClickLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmNetwork : public TableWindow, private LineView {
public:
    frmNetwork();

    // What the game's lines show, shown in this window.
    LineView& lineView() { return *this; }

    void Command1_Click();
    void Command5_Click();
    void Command8_Click();
    void cmdChangeLocation_Click(int index);
    void Command2_Click();
    void Command9_Click();
    void Command6_Click();
    void Command7_Click();
    void cmdBBSDownload_Click();
    void cmdBBSUpload_Click();
    void cmdRnd_Click();
    void Form_Load() override;

protected:
    void unloadForm() override;
    // The joke's cut mark is shown anew in the language shown now.
    void languageChanged() override;

private:
    static const ControlRow Rows[];
    template <int Index> static ControlRow locationButton(const char16_t* address, int top);
    template <int Index> static ControlRow pageRow();
    template <int Index> static ControlRow siteHeading(const char16_t* caption);

    void showLineStatus(Line line, const QString& text) override;
    void enableControl(LineControl control, bool enabled) override;
    void showPage(int index);

    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label9;
    QLabel* Label1;
    ClickLabel* Command1;
    QWidget* Picture1;
    std::array<QPushButton*, 3> cmdChangeLocation;
    ClickLabel* Command2;
    std::array<QWidget*, 3> picLocation;
    // The heading of each page: its site's address.
    std::array<QLabel*, 3> lblSite;
    QPlainTextEdit* txtAnecdot;
    ClickLabel* cmdRnd;
    ClickLabel* Command6;
    QPushButton* Command7;
    QLabel* Label10;
    QLabel* Label2;
    ClickLabel* Command5;
    QWidget* Picture2;
    QPushButton* cmdBBSDownload;
    QPushButton* cmdBBSUpload;
    QPushButton* Command8;
    ClickLabel* Command9;

    // The joke on the page as the file has it, before it is shown.
    QString m_joke;
};

// The main window's "Выход в свет", once the computer can go online: the
// window, modal over the main window.
void OpenNetwork();
