#pragma once
// The settings of the Malaysia pop menu: the language row, whose button names the current
// language and opens the language dialog, and the application's version. Picking a language
// there is the one language switch (services/language_switch.h): saved, spoken by the next
// request, the translations switched, and, for a language the translations know, the navigation
// restarted at "/" once the dialog has closed.

#include <QCoroTask>
#include <QList>
#include <QWidget>

namespace kit {
class OutlinedText;
class GradientButton;
}
namespace engine {
class Route;
}

// The green button of the language row: the name of the language current when it is drawn.
class LanguageBtn : public QWidget {
    Q_OBJECT
public:
    explicit LanguageBtn(QWidget* parent = nullptr);
    QString text() const;
    kit::GradientButton* button() const { return button_; }
    // What a tap does: the language dialog over this button.
    engine::Route* openLanguages();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    kit::GradientButton* button_;
};

class SettingDialog : public QWidget {
    Q_OBJECT
public:
    explicit SettingDialog(QWidget* parent = nullptr);

    LanguageBtn* languageButton() const { return language_; }
    // Empty until the version has arrived.
    QString versionText() const;

signals:
    void versionShown();

private:
    QCoro::Task<void> fetchVersion();
    void retranslate();

    kit::OutlinedText* languageLabel_;
    kit::OutlinedText* versionLabel_;
    LanguageBtn* language_;
    kit::OutlinedText* version_;
};

// The languages of the build, one card each in the configuration's order.
class LanguageDialog : public QWidget {
    Q_OBJECT
public:
    explicit LanguageDialog(QWidget* parent = nullptr);
    // Opens it titled "設定", 280 wide.
    static engine::Route* open(QWidget* context);

    // The cards in order, each named after its language code.
    QList<QWidget*> cards() const { return cards_; }
    // A card's tap: the switch to `code`, then the dialog closes.
    void setLocal(const QString& code);

private:
    QList<QWidget*> cards_;
};
