#pragma once
// The square check box of the Malaysia log-in dialog's remember box and of the
// default layout's deposit bonus.
//
// The box keeps its own shown state, which starts unchecked. The owner's
// `value` only takes over when the owner rebuilds the box with a value that
// differs from the one of its previous build (setValue); an owner that changes
// its remembered flag in onChanged without rebuilding still sees the box follow
// the taps.

#include "kit/tappable.h"

#include <QColor>
#include <QWidget>
#include <functional>

namespace kit {

// The box's look; its outline colour is the caller's.
struct CheckBoxStyle {
    qreal borderWidth = 2;
    qreal radius = 5;
    qreal markSize = 16;
    QColor mark = Qt::white;
};

class CheckBox : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    CheckBox(std::function<void(bool)> onChanged, qreal size, const QColor& color, bool value,
             QWidget* parent = nullptr, CheckBoxStyle style = {});

    // The state the box shows.
    bool isChecked() const { return m_checked; }
    // The owner's value of the last build.
    bool value() const { return m_value; }
    // The owner rebuilds the box with `value`.
    void setValue(bool value);

    QSize sizeHint() const override;

signals:
    void changed(bool checked);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void flip();

    std::function<void(bool)> m_onChanged;
    qreal m_size;
    QColor m_color;
    CheckBoxStyle m_style;
    bool m_value;
    bool m_checked = false;
};

}  // namespace kit
