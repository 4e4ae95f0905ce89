#pragma once
// The player's own information in the Malaysia layout: the user button of the app bar (avatar and
// account), the member card it opens (avatar, account, nickname, wallet as coins and as total,
// join and last log-in dates), and the avatar picker (a bottom sheet with a gender switch and a
// row of 55 avatars). The avatar code and the balance are the session's observable values: every
// avatar and amount here redraws when they change.
//
// Partners: AuthManager (user, avatar code, balance), session_flow (user, avatar),
// MyDialog (lable, bottomSheet), Constants::imgServer (where the avatar pictures live).

#include "kit/in_flight.h"
#include "kit/tappable.h"
#include "util/constants.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
namespace kit {
class Button;
class OutlinedText;
}
namespace engine {
class NetworkImage;
class Route;
}

namespace user_info {
// "M-01" .. "M-55", "W-01" .. "W-55": the code of the avatar at a list position (0 to 54).
QString avatarCodeAt(Gender gender, int position);
// The two amounts of the member card: coins (the balance, times 100 when the build says so;
// 0 when unknown) and total balance (the balance itself; "" when unknown).
QString coinText(std::optional<double> balance, bool coinTimes100);
QString totalBalanceText(std::optional<double> balance);
}  // namespace user_info

// A round avatar with a ring, following the session's avatar code unless given a fixed code.
class AvatarView : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    AvatarView(int diameter, int ringWidth, QColor ringColor, QWidget* parent = nullptr);
    // Shows this code instead of the session's (the picker's list).
    void setFixedCode(const QString& code);
    void setRing(int width, QColor color);
    QUrl url() const;
    QSize sizeHint() const override { return QSize(diameter_, diameter_); }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void show(const std::optional<QString>& code);

    int diameter_;
    int ringWidth_;
    QColor ringColor_;
    bool fixed_ = false;
    engine::NetworkImage* image_;
};

class UserInfoButton : public QWidget {
    Q_OBJECT
public:
    explicit UserInfoButton(QWidget* parent = nullptr);
    QString idText() const;
    AvatarView* avatar() const { return avatar_; }
    // Opens the member card (what a tap on the avatar does).
    engine::Route* openMemberCard();

signals:
    void refreshed();

private:
    void refresh();

    AvatarView* avatar_;
    QLabel* id_;
};

class UserInfoDialog : public QWidget {
    Q_OBJECT
public:
    explicit UserInfoDialog(QWidget* parent = nullptr);
    static engine::Route* open(QWidget* context);

    QString accountText() const;
    QString nicknameText() const;
    QString coinAmount() const;
    QString totalAmount() const;
    // Empty while the date rows are hidden.
    QString joinDate() const;
    QString lastLoginDate() const;
    AvatarView* avatar() const { return avatar_; }

    // Opens the avatar picker.
    engine::Route* changeAvatar();

private:
    void refreshUser();
    void refreshAmounts();

    AvatarView* avatar_;
    QLabel* account_;
    QLabel* nickname_;
    kit::OutlinedText* coins_;
    kit::OutlinedText* total_;
    QWidget* joinRow_;
    QWidget* lastRow_;
    QLabel* join_;
    QLabel* last_;
};

// The scrolling row of the 55 avatars of one gender; the tapped one is ringed.
class AvatarList : public QWidget {
    Q_OBJECT
public:
    AvatarList(std::function<void(int)> onSelect, Gender gender, QWidget* parent = nullptr);
    void setGender(Gender gender);
    Gender gender() const { return gender_; }
    std::optional<int> selected() const { return selected_; }
    void select(int position);
    AvatarView* avatarAt(int position) const;

private:
    void rebuild();

    std::function<void(int)> onSelect_;
    Gender gender_;
    std::optional<int> selected_;
    QList<AvatarView*> avatars_;
};

class SelectAvatar : public QWidget {
    Q_OBJECT
public:
    explicit SelectAvatar(QWidget* parent = nullptr);

    std::optional<QString> chosenCode() const { return chosen_; }
    Gender gender() const { return gender_; }
    AvatarList* list() const { return list_; }

    void setGender(Gender gender);
    void setSelectedAvacode(int position);
    // Sends the chosen code; closes the sheet once the server took it. Nothing without a choice.
    void submit();

signals:
    void submitted(bool ok);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<void> send(QString code);
    void restyleChips();

    std::optional<QString> chosen_;
    Gender gender_ = Gender::male;
    AvatarList* list_;
    kit::Button* male_;
    kit::Button* female_;
    kit::InFlight sending_;
};
