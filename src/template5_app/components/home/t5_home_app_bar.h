#pragma once
// The top bar of the template-5 home page: the site's logo at the start; at the end, for a
// logged-in player, the wallet card and the menu symbol, otherwise the log-in and sign-up buttons
// (which open their forms in the full-screen dialog) and the menu symbol. The menu symbol opens
// the home page's drawer. The buttons and the symbol are larger on a screen wider than 500; the
// bar follows the width and the session as they change.
//
// Partners: T5AmountCard (made anew each time the player logs in, so each session's card installs
// its reaction to a forced log-out), t5_forms, T5ThemeManager.

#include <QWidget>
#include <functional>

class QAbstractButton;
class T5AmountCard;
struct T5AppTheme;

class T5HomeAppBar : public QWidget {
    Q_OBJECT
public:
    // `openDrawer`: opens the home page's drawer at the start side.
    explicit T5HomeAppBar(std::function<void()> openDrawer, QWidget* parent = nullptr);
    ~T5HomeAppBar() override;

    static constexpr int preferredHeight = 75;

    struct Sizes {
        int buttonHeight;
        int buttonWidth;
        qreal labelSize;
        qreal letterSpacing;
        int menuSize;
        bool operator==(const Sizes&) const = default;
    };
    static Sizes sizesFor(int screenWidth);
    Sizes sizes() const { return sizes_; }

    QWidget* logo() const { return logo_; }
    // nullptr while logged in.
    QAbstractButton* loginButton() const { return login_; }
    // nullptr while logged in, or when the build shows no sign-up button.
    QAbstractButton* registerButton() const { return register_; }
    QAbstractButton* menuButton() const { return menu_; }
    // nullptr while logged out.
    T5AmountCard* amountCard() const { return card_; }

    // Draws the bar again for the session and the width (it also follows them by itself).
    void refresh();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();

    std::function<void()> openDrawer_;
    Sizes sizes_;
    bool loggedIn_ = false;
    bool built_ = false;
    // The theme the buttons were made in.
    const T5AppTheme* theme_ = nullptr;
    QWidget* lead_ = nullptr;
    QWidget* logo_ = nullptr;
    QWidget* end_ = nullptr;
    QAbstractButton* login_ = nullptr;
    QAbstractButton* register_ = nullptr;
    QAbstractButton* menu_ = nullptr;
    T5AmountCard* card_ = nullptr;
};
