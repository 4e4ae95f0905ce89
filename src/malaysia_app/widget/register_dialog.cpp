#include "malaysia_app/widget/register_dialog.h"

RegisterDialog::RegisterDialog(std::optional<QString> referralCode, QWidget* parent)
    : QWidget(parent), m_code(std::move(referralCode)) {}
RegisterDialog::~RegisterDialog() = default;
engine::Route* RegisterDialog::open(QWidget*, std::optional<QString>, qreal) { return nullptr; }
QString RegisterDialog::errorOf(Field) const { return {}; }
void RegisterDialog::submit() {}
void RegisterDialog::mousePressEvent(QMouseEvent*) {}
void RegisterDialog::build() {}
bool RegisterDialog::validate() { return false; }
