#pragma once
// The small button beside a balance that collects or reloads it: a picture (the refresh mark) in
// the middle of a box or a disc, which gives way to a small waiting ring while what it started
// runs. Its owner says when that is (setBusy); the look is the layout's.

#include "kit/tappable.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace engine {
class SvgView;
}

namespace kit {

class Spinner;

class RefreshButton : public Tappable<QWidget> {
    Q_OBJECT
public:
    struct Look {
        int side = 20;         // the button is a square of this side
        QString picture;       // an asset path
        int pictureSize = 13;
        int spinnerSize = 13;
        qreal spinnerStroke = 2;
        QColor mark;           // the picture's tint and the ring's colour
        QColor fill;           // none (invalid): not filled
        QColor border;         // none (invalid): no outline
        qreal borderWidth = 1;
        std::optional<qreal> radius;  // the corners; none: a disc
    };

    RefreshButton(const Look& look, std::function<void()> onTap, QWidget* parent = nullptr);

    void setBusy(bool busy);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
    engine::SvgView* picture_;
    Spinner* spinner_;
};

}  // namespace kit
