#pragma once
// Binding a new bank account, without its look (the collapsible add-bank card of the report
// centre's withdrawal tab and of the default withdrawal pages): the banks the site accepts,
// the bank chosen by its title, the payee, branch and account number, and what is sent.
//
// Nothing is sent without a bank and three non-empty fields (blanks count as content). An
// answer that refuses keeps every input and the open card; only an accepted one empties the
// fields and closes the card.

#include "model/money/bank.h"

#include <QList>
#include <QString>
#include <optional>

namespace kit {

class BankBindingForm {
public:
    // The site's banks (none counts as empty); a non-empty list chooses its first bank.
    void setBanks(const std::optional<QList<BankData>>& banks);
    const QList<BankData>& banks() const { return banks_; }
    // The drop-down shows only with banks.
    bool offersBanks() const { return !banks_.isEmpty(); }
    void chooseBank(const QString& title) { bank_ = title; }
    const std::optional<QString>& chosenBank() const { return bank_; }

    QString payee;
    QString branch;
    QString accountNumber;

    // Open or closed card; a tap on the card toggles it.
    bool expanded() const { return expanded_; }
    void toggle() { expanded_ = !expanded_; }

    // What HttpConnect::addBank is called with: the first bank whose title is the chosen one.
    struct Request {
        qint64 bankId = 0;
        QString account;
        QString branch;
        QString accountNumber;
    };
    // None when there is nothing to send: then nothing is sent and nothing is shown.
    std::optional<Request> request() const;

    // Cancel: fields emptied, card closed.
    void cancel();
    // The site answered: an accepted card empties the fields and closes the card (the owner
    // reloads its cards); a refusal keeps everything for another try.
    void answered(bool accepted);

    // The translation key of the message for a refusal.
    static QString refusedKey();

private:
    void clearFields();

    QList<BankData> banks_;
    std::optional<QString> bank_;
    bool expanded_ = false;
};

}  // namespace kit
