#include "flows/mail_box.h"

#include "kit/guarded.h"
#include "networking/http_connect.h"
#include "util/failure_text.h"
#include "util/type_util.h"

namespace kit {

MailBox::MailBox(ListRequest list, DetailRequest detail, QObject* parent)
    : QObject(parent),
      listRequest_(list ? std::move(list) : siteList()),
      detailRequest_(detail ? std::move(detail) : siteDetail())
{
}

MailBox::ListRequest MailBox::siteList()
{
    return [] { return HttpConnect::instance().mailList(); };
}

MailBox::DetailRequest MailBox::siteDetail()
{
    return [](InboxMail mail) { return HttpConnect::instance().mailDetail(std::move(mail)); };
}

QString MailBox::dateText(const InboxMail& mail)
{
    return type_util::intToMdhmDateStrToMy(mail.createTime.value_or(0));
}

void MailBox::load()
{
    QCoro::connect(fetchList(true), this, [] {});
}

std::optional<InboxMail> MailBox::mail(qint64 id) const
{
    for (const InboxMail& m : mails_)
        if (m.id == id)
            return m;
    return std::nullopt;
}

bool MailBox::isOpen(qint64 id) const
{
    return items_.value(id).open;
}

MailBox::TextState MailBox::textState(qint64 id) const
{
    return items_.value(id).state;
}

QString MailBox::text(qint64 id) const
{
    return items_.value(id).text;
}

QString MailBox::failureText(qint64 id) const
{
    const std::exception_ptr error = items_.value(id).error;
    return error ? failure_text::of(error) : QString();
}

void MailBox::toggle(qint64 id)
{
    Item& item = items_[id];
    item.open = !item.open;
    emit itemChanged(id);
    if (item.open && (item.state == TextState::notLoaded || item.state == TextState::failed))
        askText(id);
}

void MailBox::retry(qint64 id)
{
    const Item item = items_.value(id);
    if (item.open && item.state == TextState::failed)
        askText(id);
}

void MailBox::read(qint64 id)
{
    const TextState state = items_.value(id).state;
    if (state == TextState::notLoaded || state == TextState::failed)
        askText(id);
}

std::exception_ptr MailBox::failure(qint64 id) const
{
    return items_.value(id).error;
}

void MailBox::askText(qint64 id)
{
    const std::optional<InboxMail> found = mail(id);
    if (!found)
        return;
    Item& item = items_[id];
    item.state = TextState::loading;
    item.error = nullptr;
    emit itemChanged(id);
    QCoro::connect(fetchText(*found), this, [] {});
}

QCoro::Task<void> MailBox::fetchText(InboxMail mail)
{
    const qint64 id = mail.id;
    const auto answer = co_await guarded(this, detailRequest_(std::move(mail)));
    if (answer.dropped)
        co_return;
    Item& item = items_[id];
    if (answer.error) {
        item.state = TextState::failed;
        item.error = answer.error;
        emit itemChanged(id);
        co_return;
    }
    item.state = TextState::loaded;
    item.text = answer.value->value_or(QString());
    emit itemChanged(id);
    // The site has marked the mail read: let its dot follow.
    QCoro::connect(fetchList(false), this, [] {});
}

QString MailBox::listFailureText() const
{
    return listError_ ? failure_text::of(listError_) : QString();
}

QCoro::Task<void> MailBox::fetchList(bool showLoading)
{
    if (showLoading && !loading_) {
        loading_ = true;
        emit loadingChanged(true);
    }
    // Only the list asked for last is shown, whatever order the answers come in.
    const auto answer = co_await lists_.await(listRequest_());
    if (answer.dropped)
        co_return;
    listError_ = answer.error;
    if (answer.value) {
        mails_ = *answer.value;
        listRead_ = true;
        emit listChanged();
    }
    if (loading_) {
        loading_ = false;
        emit loadingChanged(false);
    }
}

}  // namespace kit
