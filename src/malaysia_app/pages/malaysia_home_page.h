#pragma once
// The one page of the Malaysia layout. Every Malaysia route builds a new one; the route only
// decides, through the constructor, which dialog the page opens when it starts. While it lives the
// page listens for links that reach the running application.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>


class MalaysiaHomePage : public QWidget {
    Q_OBJECT
public:
    MalaysiaHomePage(bool isRegister, std::optional<QString> code, std::optional<int> reportIndex,
                     bool fromLink, bool openPromotion, QWidget* parent = nullptr);
    ~MalaysiaHomePage() override;

    bool isRegister() const { return isRegister_; }
    std::optional<QString> code() const { return code_; }
    std::optional<int> reportIndex() const { return reportIndex_; }
    bool fromLink() const { return fromLink_; }
    bool openPromotion() const { return openPromotion_; }

signals:
    // The page redrew its app bar (after a restore, a log-out, a user answer).
    void rebuilt();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool isRegister_;
    std::optional<QString> code_;
    std::optional<int> reportIndex_;
    bool fromLink_;
    bool openPromotion_;
    bool started_ = false;
};
