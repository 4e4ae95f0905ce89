#pragma once
// The site's announcements in the Malaysia lobby (the bulletin button of the side panel): a
// column of title buttons at the left, at least eight rows (empty slots fill up), and at the
// right the panel of the chosen one with its title, its text and its picture; a tap on the
// picture opens the announcement's link when the address policy allows it. The first
// announcement is chosen when they arrive; a failed load shows the empty column.

#include "kit/tappable.h"
#include "model/announcement.h"

#include <QCoroTask>


#include <QList>
#include <QPainterPath>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QScrollArea;
class QVBoxLayout;
namespace kit {
class OutlinedText;
}
namespace engine {
class NetworkImage;
}
namespace kit {
class Spinner;
}

// The kind of content; its one kind takes the activity colours.
enum class ContentTyep { activity };

namespace announce_shapes {
// The type label over a button's corner (w x h).
QPainterPath typeShape(const QSizeF& size);
// The chosen button, pointing right (w x h).
QPainterPath selectShape(const QSizeF& size);
}  // namespace announce_shapes

class AnnounceButton : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    enum class State { normal = 1, selected = 2, empty = 3 };

    AnnounceButton(State state, const QString& text, std::function<void()> onTap, QWidget* parent = nullptr);
    State state() const { return state_; }
    QString text() const { return text_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect face() const;

    State state_;
    QString text_;
    std::function<void()> onTap_;
    kit::OutlinedText* outlined_ = nullptr;  // the chosen button's title
    kit::OutlinedText* type_ = nullptr;      // the type label
};

class AnnounceContent : public QWidget {
    Q_OBJECT
public:
    explicit AnnounceContent(ContentTyep kind = ContentTyep::activity, QWidget* parent = nullptr);
    ~AnnounceContent() override;

    ContentTyep kind() const { return kind_; }
    bool isLoading() const { return loading_; }
    const QList<InboxMail>& entries() const { return entries_; }
    std::optional<int> selected() const { return selected_; }
    QList<AnnounceButton*> buttons() const { return buttons_; }

    // What the panel shows now.
    QString shownTitle() const;
    QString shownText() const;
    engine::NetworkImage* picture() const { return picture_; }

    void selectBtn(int position);
    // A tap on the picture: the entry's link, when there is one and the policy allows it.
    void openPictureLink();

    QSize sizeHint() const override;

signals:
    void loaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<void> fetchAnnouncement();
    void showButtons();
    void showPanel();
    void layoutChildren();
    QRect panelRect() const;

    ContentTyep kind_;
    QList<InboxMail> entries_;
    bool loading_ = false;
    std::optional<int> selected_;

    kit::Spinner* spinner_;
    QLabel* loadingText_;
    QScrollArea* column_;
    QVBoxLayout* columnLayout_;
    QList<AnnounceButton*> buttons_;
    QScrollArea* panel_;
    QLabel* title_;
    QWidget* line_;
    QLabel* text_;
    engine::NetworkImage* picture_;
};
