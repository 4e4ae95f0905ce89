#pragma once
// The titled frame of the Malaysia layout's menu dialogs: a panel with a
// raised tab carrying the title in outlined golden letters, an optional
// picture over the top, a scrolling body and a close button that closes the
// frame's own route.

#include "malaysia_app/widget/dialog_parts.h"

#include <QMarginsF>
#include <QWidget>
#include <optional>

namespace kit {
class OutlinedText;
}
class ConvexPainter;

class DialogLable : public my_dialog::Frame {
    Q_OBJECT
public:
    DialogLable(const QString& title, QWidget* child, std::optional<qreal> width = {},
                std::optional<QString> imagePath = {}, std::optional<QMarginsF> padding = {},
                QWidget* parent = nullptr);
    ~DialogLable() override;

    QString title() const { return m_title; }
    QWidget* panel() const { return m_panel; }
    QList<kit::OutlinedText*> titleLetters() const { return m_letters; }
    QWidget* picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void relayout() override;
    // The title's letters over the tab of the panel at `panelRect`.
    void placeTitle(const QRect& panelRect);

    QString m_title;
    std::optional<qreal> m_width;
    std::unique_ptr<ConvexPainter> m_painter;
    QWidget* m_panel;
    QWidget* m_band;
    QList<kit::OutlinedText*> m_letters;
    QWidget* m_picture = nullptr;
};
