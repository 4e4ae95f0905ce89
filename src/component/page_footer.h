#pragma once
// The footer at the bottom of the default lobby's category pages and of the wide game grid (the
// template-5 pages show it too): four footer links, the app's own version, a wall of every game
// provider's logo in the providers' order, the age notice with the site's title and the
// copyright line.
//
// Partners: VersionUpdater::installedVersion (asked once per footer),
// AuthManager::siteInfo (the title), ThemeManager (the footer's two grounds).

#include "util/game_maker.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
namespace engine {
class NetworkImage;
}
namespace kit {
class WrapRow;
}

class PageFooter : public QWidget {
    Q_OBJECT
public:
    explicit PageFooter(QWidget* parent = nullptr);
    ~PageFooter() override;

    // The logo wall's addresses: one per provider in the providers' declared order, `unknown`
    // last with an empty logo code.
    static QList<QString> logoAddresses();
    // Whether a provider's logo is drawn at the one fixed width (else at its own width).
    static bool hasFixedLogoWidth(GameMaker maker);
    // The notice's fixed text and the copyright line for a site title.
    static QString noticeText();
    static QString copyrightLine(const QString& siteTitle);

    QString versionText() const;
    QString titleText() const;
    QString copyrightText() const;
    QList<engine::NetworkImage*> logos() const { return logos_; }

signals:
    void versionShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> loadVersion();
    QWidget* makeLinks();
    QWidget* makeNotice();

    QLabel* version_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* reminder_ = nullptr;
    QLabel* noticeText_ = nullptr;
    QLabel* copyright_ = nullptr;
    kit::WrapRow* wall_ = nullptr;
    QWidget* notice_ = nullptr;
    QList<engine::NetworkImage*> logos_;
};
