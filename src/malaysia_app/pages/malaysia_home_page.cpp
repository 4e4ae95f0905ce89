#include "malaysia_app/pages/malaysia_home_page.h"

MalaysiaHomePage::MalaysiaHomePage(bool isRegister, std::optional<QString> code,
                                   std::optional<int> reportIndex, bool fromLink, bool openPromotion,
                                   QWidget* parent)
    : QWidget(parent),
      isRegister_(isRegister),
      code_(std::move(code)),
      reportIndex_(reportIndex),
      fromLink_(fromLink),
      openPromotion_(openPromotion)
{
}

MalaysiaHomePage::~MalaysiaHomePage() = default;

void MalaysiaHomePage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    started_ = true;
}
