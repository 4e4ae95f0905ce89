#pragma once
// The title bar of a page, drawn from an AppBarStyle: a leading slot (the page's own control, or
// the back control while the page's route lies over another one), the title centred, a trailing
// slot as wide as the leading one so the title stays centred, and the style's shadow over what
// lies under the bar. The page scaffold carries one; a page without a scaffold puts one at its top.
//
// Partners: the navigator (the back control closes the route the bar stands on), the layout's
// PageStyle.

#include "kit/style.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QLabel;
class QPainter;

namespace kit {

// A shadow under `bar`, over its siblings, fading from `colour` to nothing over `height`; it
// follows the bar's place and visibility and takes no taps.
void castShadow(QWidget* bar, const QColor& colour, int height);

// An arrow of `size` pointing left (a back control) or up (back to top), centred in `box`.
void drawArrow(QPainter& p, const QRectF& box, qreal size, bool up, const QColor& colour);

class AppBar : public QWidget {
    Q_OBJECT
public:
    explicit AppBar(const AppBarStyle& style, const QString& title = {}, QWidget* parent = nullptr);
    ~AppBar() override;

    const AppBarStyle& look() const { return style_; }

    void setTitle(const QString& title);
    QString title() const;
    // The title's label, for a title in two looks (a page name and the site's name).
    QLabel* titleLabel() const { return title_; }

    // A control of the page's own at the left; it stands where the back control would.
    void setLeading(QWidget* widget);
    QWidget* leading() const { return leading_; }
    // At the right, in a slot as wide as the leading one.
    void setTrailing(QWidget* widget);
    QWidget* trailing() const;

    // The back control: shown while the bar's route lies over another route, unless the page has
    // a leading control or a close control of its own.
    QAbstractButton* backButton() const { return back_; }
    void hideBackControl();
    // The back control runs `action` instead of closing the route (a page that leaves by
    // returning to the home page alone).
    void setBackAction(std::function<void()> action);
    // Looks again whether there is a route to go back to (the scaffold asks when it shows).
    void refreshBackControl();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class BackControl;
    void fitSlots();

    AppBarStyle style_;
    QWidget* lead_ = nullptr;
    QWidget* trail_ = nullptr;
    QAbstractButton* back_ = nullptr;  // a BackControl
    QWidget* leading_ = nullptr;
    QLabel* title_ = nullptr;
    QPointer<QObject> watched_;  // the navigator whose stack the back control follows
    bool backHidden_ = false;
};

}  // namespace kit
