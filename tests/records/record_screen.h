#pragma once
// One layout's record screens over that layout's own fixture, for the scenarios every layout runs
// alike: "origin", the default layout's record pages pushed the way the drawer pushes them; "my",
// the report centre's record tabs in the report centre's frame. Both are the kit's record frame
// over the same record controllers; what differs is how a screen is opened, the pager's type, the
// order card's look, the site's currency and the message box.

#include "origin_records/records_fixture.h"
#include "report/records_fixture.h"

#include "component/origin_style.h"
#include "component/bet_record_card.h"
#include "component/page_navigator.h"
#include "dialog/model_dialog.h"
#include "flows/records/order_card.h"
#include "kit/records/pager_bar.h"
#include "kit/widgets/gradient_button.h"
#include "malaysia_app/components/report/report_records.h"
#include "malaysia_app/components/report/widget/report_record_cards.h"
#include "malaysia_app/style/my_style.h"
#include "malaysia_app/widget/dialog_bunny_girl.h"
#include "pages/bet_record_page.h"
#include "pages/point_record_page.h"
#include "pages/trans_record_page.h"
#include "support/either_layout.h"

#include <QPointer>
#include <QTest>
#include <memory>
#include <optional>

namespace record_screens {

enum class Kind { points, transactions, bets };

class RecordScreen : public test_support::EitherLayout<report_test::RecordsFixture, records_test::Fixture> {
public:
    using EitherLayout::EitherLayout;

    // The note on show along the bottom of the window, "" when none.
    QString note() const { return my_ ? my_->note() : origin_->note(); }

    // Opens the screen of `kind` on Wednesday 2024-05-15 at 15:00 in Kuala Lumpur; its frame.
    kit::RecordFrame* open(Kind kind)
    {
        if (my_) {
            switch (kind) {
            case Kind::points: screen_ = my_->open<ReportPointRecord>(); break;
            case Kind::transactions: screen_ = my_->open<ReportTradeRecord>(); break;
            case Kind::bets: screen_ = my_->open<ReportBetRecord>(); break;
            }
            return frame();
        }
        switch (kind) {
        case Kind::points: screen_ = origin_->open<PointRecordPage>(); break;
        case Kind::transactions: screen_ = origin_->open<TransRecordPage>(); break;
        case Kind::bets: screen_ = origin_->open<BetRecordPage>(); break;
        }
        return frame();
    }

    kit::RecordFrame* frame() const
    {
        if (auto* tab = qobject_cast<ReportRecordTab*>(screen_))
            return tab->frame();
        if (auto* page = qobject_cast<RecordListPage*>(screen_))
            return page->frame();
        return nullptr;
    }

    // The title over the screen: the page's; a tab shows the report centre's.
    QString title() const
    {
        auto* page = qobject_cast<RecordListPage*>(screen_);
        return page ? page->scaffold()->title() : QString();
    }

    // The bets' controller of an open bet screen.
    kit::BetRecords* bets() const
    {
        if (auto* page = qobject_cast<BetRecordPage*>(screen_))
            return &page->records();
        if (auto* tab = qobject_cast<ReportBetRecord*>(screen_))
            return &tab->records();
        return nullptr;
    }

    // The transactions' controller of an open transaction screen.
    kit::TransRecords* transactions() const
    {
        if (auto* page = qobject_cast<TransRecordPage*>(screen_))
            return &page->records();
        if (auto* tab = qobject_cast<ReportTradeRecord*>(screen_))
            return &tab->records();
        return nullptr;
    }

    // The pager under the list, of the layout's own kind: the default pages show the page
    // navigator.
    kit::PagerBar* pager() const
    {
        QWidget* shown = frame() ? frame()->pager() : nullptr;
        if (origin_)
            return qobject_cast<PageNavigator*>(shown);
        return qobject_cast<kit::PagerBar*>(shown);
    }

    // A point beside the open panel, where a tap folds it, and a point off that place: over the
    // list under the default pages' panel, on the tab's card beside its controls.
    struct Beside {
        QWidget* target = nullptr;
        QPoint at;
        QPoint away;
    };
    Beside besideThePanel() const
    {
        kit::RecordFrame* shown = frame();
        if (my_)
            return {shown, QPoint(shown->width() - 4, shown->height() - 4),
                    QPoint(shown->width() - 4, shown->height() + 20)};  // under the card
        QWidget* body = shown->list()->parentWidget();
        const QPoint low(body->width() / 2, body->height() - 10);
        QWidget* backdrop = body->childAt(low);
        if (!backdrop)
            return {};
        return {backdrop, backdrop->mapFrom(body, low),
                backdrop->mapFrom(shown, QPoint(shown->width() / 2, -20))};  // above the frame
    }

    // What the layout's bet card shows of a bet.
    struct BetShown {
        QString orderId;
        QString betTime;
        QString gameLine;
        QString winLost;
        QRgb winLostColor = 0;
    };
    BetShown betCard(const BetRecord& bet) const
    {
        const std::optional<GamePlatformList>& platforms = bets()->filter().platforms();
        if (my_) {
            const auto shown = ReportBetRecordCard::contentOf(bet, platforms);
            return {shown.orderId, shown.betTime, shown.gameLine, shown.winLost, shown.winLostColor};
        }
        const auto shown = BetRecordCard::contentOf(bet, platforms);
        return {shown.orderId, shown.betTime, shown.gameLine, shown.winLost, shown.winLostColor};
    }

    // The order card the layout's inquiry paints with.
    std::unique_ptr<kit::OrderCard> orderCard() const
    {
        std::unique_ptr<QAbstractItemDelegate> look(my_ ? myStyles().record.pointCard(nullptr)
                                                        : originStyles().recordLooks.orders.pointCard(nullptr));
        auto* card = qobject_cast<kit::OrderCard*>(look.get());
        if (card)
            look.release();
        return std::unique_ptr<kit::OrderCard>(card);
    }

    // The text of the message box on top; none when there is none.
    std::optional<QString> messageOnTop() const
    {
        if (my_) {
            if (auto* box = my_->onTop<DialogBunnyGirl>())
                return box->message();
            return std::nullopt;
        }
        if (auto* box = origin_->onTop<ModelDialog>())
            return box->message();
        return std::nullopt;
    }

    // Whether the box on top is the one that ends the session.
    bool sessionEndOnTop() const
    {
        if (my_) {
            auto* box = my_->onTop<DialogBunnyGirl>();
            return box && box->title() == std::optional<QString>(i18n("sessionExpiredTitle"))
                && box->message() == i18n("authOutOfDate");
        }
        auto* box = origin_->onTop<ModelDialog>();
        return box && box->sessionExpired();
    }

    // Taps the message box's OK.
    void dismissMessage()
    {
        if (my_) {
            if (auto* box = my_->onTop<DialogBunnyGirl>())
                QTest::mouseClick(box->okButton(), Qt::LeftButton);
            return;
        }
        if (auto* box = origin_->onTop<ModelDialog>())
            box->ok();
    }

private:
    QPointer<QWidget> screen_;
};

}  // namespace record_screens
