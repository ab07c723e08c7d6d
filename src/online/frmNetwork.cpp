// The online window's table, its pages of the web and its handlers, which
// work the lines; the window shows what the lines tell it.
#include "online/frmNetwork.h"

#include "core/newGame.h"
#include "online/jokes.h"
#include "support/numeric.h"
#include "support/townLook.h"
#include "ui/clickLabel.h"
#include "ui/language.h"
#include "ui/twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <string_view>

// One address per site: its location button and its page heading show the same.
#define JOKE_SITE u"http://anekdot.tarnovel.test"
#define SOFT_SITE u"http://soft.tarnovel.test"
#define ANTIVIRUS_SITE u"http://antivirus.tarnovel.test"

namespace {

// Translated whole, so the address is written out; it is still the site's own.
constexpr const char16_t SoftSiteHeading[] =
    DESIGN_TEXT("frmNetwork", "http://soft.tarnovel.test -- Самый свежий софт!");
static_assert(std::u16string_view(SoftSiteHeading).starts_with(SOFT_SITE));

// Pages out of view lie this far to the left, and are hidden as well.
constexpr int PageAway = -10000;
constexpr int PageLeft = 120;

ControlRow panel(const char* name, int index, ControlBinding bind, TwipsPlace place, bool enabled,
                 bool visible, const char* parent = nullptr) {
    return {.kind = ControlKind::Panel,
            .name = name,
            .index = index,
            .place = place,
            .back = PanelBlue,
            .bind = bind,
            .parent = parent,
            .enabled = enabled,
            .visible = visible};
}

} // namespace

template <int Index> ControlRow frmNetwork::locationButton(const char16_t* address, int top) {
    ControlRow row = Inside(
        ButtonRow("cmdChangeLocation", IntoElement<&frmNetwork::cmdChangeLocation, Index>, address,
                  {120, top, 3855, 375}, TextFont, OnIndex<&frmNetwork::cmdChangeLocation_Click>),
        "Picture1");
    row.index = Index;
    return row;
}

template <int Index> ControlRow frmNetwork::pageRow() {
    return panel("picLocation", Index, IntoElement<&frmNetwork::picLocation, Index>,
                 {PageAway, 120, 3855, 1335}, true, false, "Picture1");
}

template <int Index> ControlRow frmNetwork::siteHeading(const char16_t* caption) {
    ControlRow row = Inside(LabelRow("lblSite", IntoElement<&frmNetwork::lblSite, Index>, caption,
                                     {0, 0, 3735, 255}, TextFont, LightCyan),
                            "picLocation", Index);
    row.index = Index;
    return row;
}

namespace {

// A tall command on a page, whose caption takes several lines.
ControlRow pageCommand(const char* name, ControlBinding bind, ControlHandler onClick,
                       const char16_t* caption, TwipsPlace place, int page) {
    ControlRow row =
        Inside(ClickLabelRow(name, bind, caption, place, BoldTextFont, LightYellow, onClick),
               "picLocation", page);
    row.back = CommandBlue;
    row.align = TextAlign::Centre;
    row.wordWrap = true;
    return row;
}

} // namespace

const ControlRow frmNetwork::Rows[] = {
    // The title, a black shadow under its light cyan copy.
    TownShadow("Label7", Into<&frmNetwork::Label7>,
               DESIGN_TEXT("frmNetwork", "Всемирная паутина и один паук"), {135, 135, 4440, 375}),
    LabelRow("Label6", Into<&frmNetwork::Label6>,
             DESIGN_TEXT("frmNetwork", "Всемирная паутина и один паук"), {120, 120, 4455, 375},
             TownHeadingFont, LightCyan),

    LabelRow("Label9", Into<&frmNetwork::Label9>, u"Dial-Up Networking", {2160, 480, 2175, 255},
             BoldTextFont, LightGreen),
    LabelRow("Label1", Into<&frmNetwork::Label1>, u"Status: Disconnected", {240, 720, 2175, 255},
             TextFont, White),
    ClickLabelRow("Command1", Into<&frmNetwork::Command1>,
                  DESIGN_TEXT("frmNetwork", "Звонить ($1/час)"), {2520, 720, 1815, 255},
                  BoldTextFont, LightYellow, On<&frmNetwork::Command1_Click>),
    panel("Picture1", -1, Into<&frmNetwork::Picture1>, {240, 960, 4095, 1815}, false, true),
    locationButton<0>(JOKE_SITE, 120),
    locationButton<1>(SOFT_SITE, 600),
    locationButton<2>(ANTIVIRUS_SITE, 1080),
    {.kind = ControlKind::ClickLabel,
     .name = "Command2",
     .place = {120, 1560, 3855, 195},
     .caption = u"<<< HomePage >>>",
     .font = BoldTextFont,
     .fore = LightCyan,
     .bind = Into<&frmNetwork::Command2>,
     .onClick = On<&frmNetwork::Command2_Click>,
     .parent = "Picture1",
     .align = TextAlign::Centre},

    // The joke site.
    pageRow<0>(),
    siteHeading<0>(JOKE_SITE),
    {.kind = ControlKind::TextArea,
     .name = "txtAnecdot",
     .place = {0, 240, 2895, 1095},
     .font = TextFont,
     .fore = Black,
     .back = White,
     .bind = Into<&frmNetwork::txtAnecdot>,
     .parent = "picLocation",
     .parentIndex = 0},
    pageCommand("cmdRnd", Into<&frmNetwork::cmdRnd>, On<&frmNetwork::cmdRnd_Click>,
                u"Next Random Anecdot", {3000, 0, 855, 1335}, 0),

    // The software site.
    pageRow<1>(),
    siteHeading<1>(SoftSiteHeading),
    pageCommand("Command6", Into<&frmNetwork::Command6>, On<&frmNetwork::Command6_Click>,
                u"Download Cool, Necessary and Freeware Programs and Utilites for FREE!!!",
                {0, 240, 3855, 1095}, 1),

    // The antivirus site.
    pageRow<2>(),
    siteHeading<2>(ANTIVIRUS_SITE),
    Inside(ButtonRow("Command7", Into<&frmNetwork::Command7>, u"Get Last Antivirus Database",
                     {0, 240, 3855, 375}, TextFont, On<&frmNetwork::Command7_Click>),
           "picLocation", 2),

    LabelRow("Label10", Into<&frmNetwork::Label10>, u"Microsoft HyperTerminal",
             {1680, 2760, 2655, 255}, BoldTextFont, LightGreen),
    LabelRow("Label2", Into<&frmNetwork::Label2>, u"Status: Disconnected", {240, 3000, 2295, 255},
             TextFont, White),
    ClickLabelRow("Command5", Into<&frmNetwork::Command5>, DESIGN_TEXT("frmNetwork", "Звонить"),
                  {3480, 3000, 855, 255}, BoldTextFont, LightYellow,
                  On<&frmNetwork::Command5_Click>),
    panel("Picture2", -1, Into<&frmNetwork::Picture2>, {240, 3240, 4095, 615}, false, true),
    Inside(ButtonRow("cmdBBSDownload", Into<&frmNetwork::cmdBBSDownload>, u"Download Soft",
                     {120, 120, 1215, 375}, TextFont, On<&frmNetwork::cmdBBSDownload_Click>),
           "Picture2"),
    Inside(ButtonRow("cmdBBSUpload", Into<&frmNetwork::cmdBBSUpload>, u"Upload Soft",
                     {1440, 120, 1215, 375}, TextFont, On<&frmNetwork::cmdBBSUpload_Click>),
           "Picture2"),
    Inside(ButtonRow("Command8", Into<&frmNetwork::Command8>, u"Hang-Up", {2760, 120, 1215, 375},
                     TextFont, On<&frmNetwork::Command8_Click>),
           "Picture2"),

    BackItem("Command9", Into<&frmNetwork::Command9>, {3720, 3960, 615, 240}, LightYellow,
             On<&frmNetwork::Command9_Click>),
};

#undef JOKE_SITE
#undef SOFT_SITE
#undef ANTIVIRUS_SITE

frmNetwork::frmNetwork() {
    static const WindowTable table{
        .name = "frmNetwork",
        .caption = DESIGN_TEXT("frmNetwork", "Выход в свет"),
        .width = 4695,
        .height = 4335,
        .rows = Rows,
        .picture = "NET",
        // Esc is "Назад", with its rule for waits.
        .close = CloseRule::Handler,
        .onClose = On<&frmNetwork::Command9_Click>,
        .font = TextFont,
    };
    build(table);
}

void frmNetwork::Form_Load() {
    // A new game may begin under a wait of the old one, which is still running.
    Command9->setEnabled(GameLines().mayLeave());
}

void frmNetwork::unloadForm() {
    // Only a new game unloads the window, and it takes both lines down: a
    // window never loaded in a game has had no line up.
    GameLines().reset();
    m_joke.clear();
}

void frmNetwork::languageChanged() {
    if (!m_joke.isEmpty())
        txtAnecdot->setPlainText(ShownJoke(m_joke));
}

void frmNetwork::showLineStatus(Line line, const QString& text) {
    (line == Line::Internet ? Label1 : Label2)->setText(text);
}

void frmNetwork::enableControl(LineControl control, bool enabled) {
    QWidget* widget = nullptr;
    switch (control) {
    case LineControl::InternetCall:
        widget = Command1;
        break;
    case LineControl::InternetPanel:
        widget = Picture1;
        break;
    case LineControl::BbsCall:
        widget = Command5;
        break;
    case LineControl::BbsPanel:
        widget = Picture2;
        break;
    case LineControl::SoftDownload:
        widget = Command6;
        break;
    case LineControl::Back:
        widget = Command9;
        break;
    }
    widget->setEnabled(enabled);
}

void frmNetwork::Command1_Click() {
    GameLines().call(Line::Internet);
}

void frmNetwork::Command5_Click() {
    GameLines().call(Line::Bbs);
}

namespace {

// A push button that starts a timed sequence is off until the sequence ends:
// the second press of a double-click, which comes in while the first one
// waits, finds it disabled instead of starting the sequence again. A new game
// meanwhile has put the window back to its design, which the old sequence
// then leaves alone.
void WhileRunning(QPushButton* button, const std::function<void()>& sequence) {
    const quint64 generation = GameGeneration();
    button->setEnabled(false);
    sequence();
    if (GameGeneration() == generation)
        button->setEnabled(true);
}

} // namespace

void frmNetwork::Command8_Click() {
    WhileRunning(Command8, [this] { Command5_Click(); });
}

void frmNetwork::showPage(int index) {
    // A page out of view is hidden too, and so are the location buttons under
    // an open page, so that the keyboard and a screen reader meet only what
    // the player sees.
    for (int page = 0; page < int(picLocation.size()); ++page) {
        QWidget* location = picLocation[std::size_t(page)];
        const bool open = page == index;
        location->move(TwipsToPixels(open ? PageLeft : PageAway), location->y());
        location->setVisible(open);
    }
    for (QPushButton* location : cmdChangeLocation)
        location->setVisible(index < 0);
}

void frmNetwork::cmdChangeLocation_Click(int index) {
    showPage(int(CheckedIndex(index, picLocation.size())));
}

void frmNetwork::Command2_Click() {
    showPage(-1);
}

void frmNetwork::Command9_Click() {
    if (GameLines().mayLeave())
        hide();
}

void frmNetwork::Command6_Click() {
    GameLines().softDownload();
}

void frmNetwork::Command7_Click() {
    WhileRunning(Command7, [] { GameLines().antivirusUpdate(); });
}

void frmNetwork::cmdBBSDownload_Click() {
    WhileRunning(cmdBBSDownload, [] { GameLines().bbsDownload(); });
}

void frmNetwork::cmdBBSUpload_Click() {
    WhileRunning(cmdBBSUpload, [] { GameLines().bbsUpload(); });
}

void frmNetwork::cmdRnd_Click() {
    const quint64 generation = GameGeneration();
    // A missing or broken file has told the player so, and empties the box.
    const QString joke = GetRandomJoke();
    if (GameGeneration() != generation)
        return;
    m_joke = joke;
    txtAnecdot->setPlainText(ShownJoke(joke));
}

void OpenNetwork() {
    ShowModalForm<frmNetwork>();
}
