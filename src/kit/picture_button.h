#pragma once
// A picture that is a button: an asset drawn whole, its proportions kept, in the middle of a box
// of a fixed size (the jackpot's crown, the winners-list button of the log-in jackpots, the game
// grid's view switch and its search field's close mark). A tap clicks it.

#include <QAbstractButton>
#include <QString>

namespace kit {

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(QString asset, QSize size, QWidget* parent = nullptr);

    QString asset() const { return asset_; }
    // Shows another picture, and names the button after it for assistive tools.
    void setAsset(QString asset);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString asset_;
};

}  // namespace kit
