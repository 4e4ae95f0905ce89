#pragma once
// The site's red packet, claimed for an account name by anyone, logged in or not: the site logo
// (a tap returns to the home page alone), the red packet's picture on its red backdrop, the
// account field and the submit button. An empty field is told and sends nothing; a claim runs
// behind the waiting box, one at a time, and its answer, or the failure (a refusal among them,
// never shown as granted), is shown in the layout's message box. The field keeps its text.
//
// Partners: kit::red_packet (the packet, the claim), LinearButton, kit::FormField, kit::InFlight,
// kit::guarded, the layout kit's waiting and message boxes, kit::PageScaffold.

#include "kit/in_flight.h"
#include "model/site_content.h"

#include <QCoroTask>
#include <QWidget>
#include <optional>

class LinearButton;
namespace engine {
class NetworkImage;
}
namespace kit {
class FormField;
class PageScaffold;
}

class RedPacketPage : public QWidget {
    Q_OBJECT
public:
    explicit RedPacketPage(QWidget* parent = nullptr);

    const std::optional<RedPacket>& redPacket() const { return packet_; }
    kit::FormField* accountField() const { return account_; }
    LinearButton* submitButton() const { return submit_; }
    QWidget* logo() const { return logo_; }
    QWidget* panel() const { return panel_; }
    // The red packet's picture; none until the red packet has come.
    engine::NetworkImage* picture() const { return picture_; }

    // What a tap on the submit button does.
    void submit();

    // The panel's size on a screen `screenWidth` wide: its width less 30, at least 400 and never
    // wider than the screen; 60/43 as high as wide, at most 600.
    static QSize panelSize(int screenWidth);

signals:
    // The red packet has been asked for (whatever the outcome).
    void loaded();
    // A claim has ended (whatever its outcome).
    void claimEnded();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> fetch();
    QCoro::Task<void> claim();
    void place();

    std::optional<RedPacket> packet_;
    kit::InFlight claiming_;
    kit::PageScaffold* page_;
    QWidget* logo_;
    QWidget* panel_;
    QWidget* pictureSlot_;
    engine::NetworkImage* picture_ = nullptr;
    kit::FormField* account_;
    LinearButton* submit_;
};
