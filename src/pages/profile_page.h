#pragma once
// The profile page of the default layout (the template-5 layout shows it too): a fixed account
// card opened from the settings drawers. It asks for nothing and shows nothing of the player:
// the title, a close picture instead of the back control, and on a dark purple ground a square
// card (3/4 of the screen's width, at most 500) with its decorations, the fixed avatar, an empty
// bar and "Player ID: ".

#include <QWidget>

class QAbstractButton;
namespace kit {
class PageScaffold;
}

class ProfilePage : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePage(QWidget* parent = nullptr);

    kit::PageScaffold* scaffold() const { return page_; }
    QWidget* card() const;
    QWidget* closeControl() const { return close_; }
    // Closes the page (the close picture's tap).
    void closePage();

    // The side of the card on a screen of that width.
    static int cardSide(int screenWidth);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Card;
    kit::PageScaffold* page_;
    Card* card_;
    QWidget* close_;
};
