// The one way every window of the game is described: a table of controls,
// each row the control's kind, the member (or control-array element) it
// fills, its place in twips, its font, colours, design caption and handler.
// Building a window walks its table once; loading it re-applies the table, so
// every load starts from the design state.
#pragma once

#include "ui/fittedLabel.h"
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <span>
#include <type_traits>
#include <vector>

enum class ControlKind {
    Label,      // text over the window or its picture
    ClickLabel, // a coloured label that acts as a push button (see ui/clickLabel.h)
    Button,     // a push button
    TextBox,    // a one-line text box
    TextArea,   // a multi-line read-only text box with a vertical scroll bar
    ListBox,
    ComboBox,
    Panel,   // holds other rows; disabling it disables what it holds
    Picture, // a picture box (see ui/pictureBox.h)
};

struct ControlFont {
    WinFont family = WinFont::MsSansSerif;
    double points = 8;
    bool bold = false;
};

enum class TextAlign { Left, Centre, Right };

// Fills the window's member with the control that was built for its row.
using ControlBinding = void (*)(QWidget* window, QWidget* control);
// Runs the row's click handler; the index is the row's control-array index.
using ControlHandler = void (*)(QWidget* window, int index);
// How a window meets a failure inside one of its handlers: the game supplies
// the rule (reported for most windows, skipped silently for the main window).
using HandlerRunner = void (*)(const std::function<void()>& handler);

namespace detail {
template <class M> struct MemberTraits;
template <class W, class T> struct MemberTraits<T W::*> {
    using Window = W;
    using Type = T;
};
} // namespace detail

// The binding of a plain member: Into<&frmShop::Command1>.
template <auto Member>
inline constexpr ControlBinding Into = [](QWidget* window, QWidget* control) {
    using Traits = detail::MemberTraits<decltype(Member)>;
    using Control = std::remove_pointer_t<typename Traits::Type>;
    static_cast<typename Traits::Window*>(window)->*Member = static_cast<Control*>(control);
};

// The binding of a control-array element: IntoElement<&frmWork::cmdWork, 3>.
template <auto Member, int Index>
inline constexpr ControlBinding IntoElement = [](QWidget* window, QWidget* control) {
    using Traits = detail::MemberTraits<decltype(Member)>;
    auto& element = (static_cast<typename Traits::Window*>(window)->*Member)[Index];
    element = static_cast<std::remove_reference_t<decltype(element)>>(control);
};

// A handler without an index: On<&frmShop::Command1_Click>.
template <auto Handler>
inline constexpr ControlHandler On = [](QWidget* window, int) {
    using Traits = detail::MemberTraits<decltype(Handler)>;
    (static_cast<typename Traits::Window*>(window)->*Handler)();
};

// A control array's handler, given the clicked element's index:
// OnIndex<&frmWork::cmdWork_Click>.
template <auto Handler>
inline constexpr ControlHandler OnIndex = [](QWidget* window, int index) {
    using Traits = detail::MemberTraits<decltype(Handler)>;
    (static_cast<typename Traits::Window*>(window)->*Handler)(index);
};

struct ControlRow {
    ControlKind kind = ControlKind::Label;
    // The control's name; with an index it is a control-array element.
    const char* name = "";
    int index = -1;
    TwipsPlace place = {};
    const char16_t* caption = u"";
    ControlFont font = {};
    // An invalid colour leaves the toolkit's own; a label with no back colour
    // is transparent over the picture behind it.
    QColor fore = {};
    QColor back = {};
    ControlBinding bind = nullptr;
    ControlHandler onClick = nullptr;
    // The name of the Panel row that holds this control, if any, and its
    // index when the panel is an element of a control array.
    const char* parent = nullptr;
    int parentIndex = -1;
    bool enabled = true;
    bool visible = true;
    TextAlign align = TextAlign::Left;
    bool wordWrap = false;
    // How a one-line label shows a text wider than itself (see ui/fittedLabel.h).
    TextFit fit = TextFit::Clip;
    // A push button that Enter presses in its window. Esc is the window's
    // close rule, whatever its buttons.
    bool isDefault = false;
};

// The row helpers take the name, the binding (null when the game never
// changes the control), the design caption, the place and the font, in this
// order, and then what is particular to their kind.

// A text at its place, in its font and colour.
inline ControlRow LabelRow(const char* name, ControlBinding bind, const char16_t* caption,
                           TwipsPlace place, const ControlFont& font, const QColor& fore = {}) {
    return {.kind = ControlKind::Label,
            .name = name,
            .place = place,
            .caption = caption,
            .font = font,
            .fore = fore,
            .bind = bind};
}

// A push button at its place, with its click handler.
inline ControlRow ButtonRow(const char* name, ControlBinding bind, const char16_t* caption,
                            TwipsPlace place, const ControlFont& font,
                            ControlHandler onClick = nullptr) {
    ControlRow row = LabelRow(name, bind, caption, place, font);
    row.kind = ControlKind::Button;
    row.onClick = onClick;
    return row;
}

// A coloured label that acts as a push button, with its click handler.
inline ControlRow ClickLabelRow(const char* name, ControlBinding bind, const char16_t* caption,
                                TwipsPlace place, const ControlFont& font, const QColor& fore,
                                ControlHandler onClick) {
    ControlRow row = LabelRow(name, bind, caption, place, font, fore);
    row.kind = ControlKind::ClickLabel;
    row.onClick = onClick;
    return row;
}

// The row's control is held by the Panel row of that name, and index when the
// panel is an element of a control array.
inline ControlRow Inside(ControlRow row, const char* parent, int parentIndex = -1) {
    row.parent = parent;
    row.parentIndex = parentIndex;
    return row;
}

// The row's push button is the one that Enter presses.
inline ControlRow AsDefault(ControlRow row) {
    row.isDefault = true;
    return row;
}

// The controls a table built, in table order, for re-applying the design.
class ControlSet {
public:
    struct Built {
        const ControlRow* row;
        QWidget* control;
        // The design caption as it was last shown, in the language of then.
        mutable QString shownCaption;
    };

    // Builds every row's control on `area` (or on its panel), binds it into
    // `window` and connects its handler through `run`.
    void build(QWidget* window, QWidget* area, std::span<const ControlRow> rows, HandlerRunner run);
    // Puts every control back to its row: caption, colours, font, place,
    // enabled and visible; list and text boxes are emptied.
    void applyDesign() const;
    // Shows the design captions in the language now shown, where a control
    // still shows its design caption.
    void retranslate() const;

    QWidget* find(const char* name, int index = -1) const;
    const std::vector<Built>& controls() const { return m_built; }

private:
    std::vector<Built> m_built;
};
