#pragma once
// The site's pop-up announcements, shown by the default and template-5 home pages at the first
// start of the process when the site has any: a carousel of one page per announcement (the
// picture, which opens the announcement's address when tapped, over its title and text) that
// turns by itself every 5 seconds, wraps from the last page to the first and follows a swipe,
// and an OK button under it, all on the layout's dialog panel (kit::PanelStyle). A tap beside it
// closes it too.

#include "engine/clock.h"
#include "model/announcement.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QStackedWidget;
namespace engine {
class Route;
}
namespace kit {
class PageCycle;
class Panel;
}

class PopupDialog : public QWidget {
    Q_OBJECT
public:
    // `screen`: the window's size, which the carousel's size follows.
    PopupDialog(QList<PopupAnnouncement> announcements, QSize screen,
                engine::Clock& clock = engine::Clock::system(), QWidget* parent = nullptr);
    ~PopupDialog() override;

    // Opens the dialog over `context` (a tap beside it closes it).
    static engine::Route* show(QWidget* context, QList<PopupAnnouncement> announcements,
                               engine::Clock& clock = engine::Clock::system());

    int pageCount() const;
    // The page in view, from 0.
    int currentPage() const;
    QWidget* page(int index) const;
    kit::PageCycle* cycle() const { return cycle_; }
    QAbstractButton* okButton() const { return ok_; }
    // The layout's panel that pages and button lie on.
    kit::Panel* panel() const { return panel_; }

    // A swipe: towards the next page (`forward`) or the one before.
    void swipe(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildAnnounce(const PopupAnnouncement& announcement, QSize carousel, QSize screen);

    QList<PopupAnnouncement> announcements_;
    kit::Panel* panel_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    kit::PageCycle* cycle_ = nullptr;
    QAbstractButton* ok_ = nullptr;
    QPoint pressAt_;
};

// Text drawn twice, an outline under a fill: the titles and texts of the announcements. Wraps
// at its width.
class OutlinedText : public QWidget {
    Q_OBJECT
public:
    OutlinedText(const QString& text, qreal size, QColor fill, QWidget* parent = nullptr);
    QString text() const { return text_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QFont font_;
    QColor fill_;
};
