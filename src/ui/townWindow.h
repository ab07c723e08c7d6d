// The shared look of the town's windows: a borderless modal window over its
// background picture, a heading drawn twice (a coloured copy over a black
// shadow), clickable coloured labels as the priced items, and "Назад", which
// hides the window. Each town window is a table of its controls.
#pragma once

#include "ui/fonts.h"
#include "ui/forms.h"

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>

#include <functional>
#include <vector>

class PictureBox;

// A label that answers a click of the left mouse button.
class ClickableLabel : public QLabel {
public:
    explicit ClickableLabel(QWidget* parent) : QLabel(parent) {}
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

struct TownText {
    const char* name;
    const char16_t* text;
    int left, top, width, height; // twips
    QColor colour;
    WinFont font = WinFont::Tahoma;
    int pointSize = 8;
    bool bold = false;
    bool clickable = false;
};

struct TownLayout {
    const char* name;
    int width, height; // client area, twips
    TownText heading;
    // The shadow copy lies this many twips lower and further right.
    int shadowOffset;
    std::vector<TownText> texts;
    TownText back; // the "Назад" label
};

class TownWindow : public QDialog, public GameForm {
public:
    TownWindow(const TownLayout& layout, QWidget* owner);

    // The window's background picture, set when the window loads.
    void setPicture(const QImage& picture);
    PictureBox* background() const { return m_background; }
    QLabel* text(const QString& name) const { return m_texts.value(name); }
    // Called with the name of a clicked item; "Назад" is handled by the window.
    std::function<void(const QString& name)> onItemClicked;

protected:
    void loadForm() override;
    virtual void Form_Load() {}

private:
    QLabel* addText(const TownText& row, bool clickable);

    const TownLayout& m_layout;
    PictureBox* m_background;
    QHash<QString, QLabel*> m_texts;
};
