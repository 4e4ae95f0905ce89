#include "malaysia_app/widget/login_dialog.h"

#include <QPainter>

LoginDialog::LoginDialog(QWidget* parent) : QWidget(parent) {}
LoginDialog::~LoginDialog() = default;
engine::Route* LoginDialog::open(QWidget*) { return nullptr; }
QString LoginDialog::accountError() const { return {}; }
QString LoginDialog::passwordError() const { return {}; }
void LoginDialog::submit() {}
void LoginDialog::openRegisterDialog() {}
void LoginDialog::chooseLanguage(const QString&) {}
void LoginDialog::mousePressEvent(QMouseEvent*) {}
void LoginDialog::build() {}
bool LoginDialog::validate() { return false; }

LoginButton::LoginButton(QWidget* parent) : QWidget(parent) {}
QSize LoginButton::sizeHint() const { return {80, 62}; }
void LoginButton::paintEvent(QPaintEvent*) {}
void LoginButton::mouseReleaseEvent(QMouseEvent*) {}

SmallLoginButton::SmallLoginButton(QWidget* parent) : QWidget(parent) {}
QSize SmallLoginButton::sizeHint() const { return {90, 28}; }
void SmallLoginButton::paintEvent(QPaintEvent*) {}
void SmallLoginButton::mouseReleaseEvent(QMouseEvent*) {}
