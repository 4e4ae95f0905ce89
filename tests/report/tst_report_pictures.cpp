// Pictures of the report centre at a phone and a tablet size, kept beside the test ("screens")
// for a person to look at: the dialog with its list open and on each tab.

#include "report/report_fixture.h"

#include "engine/network_image.h"

#include <QTest>

using namespace report_test;

namespace {

// Lets pictures on their way arrive before a grab.
void settle(QWidget* window)
{
    QTest::qWaitFor([window] {
        for (auto* image : window->findChildren<engine::NetworkImage*>())
            if (image->state() == engine::NetworkImage::State::Loading)
                return false;
        return true;
    }, 3000);
}

const QList<QSize> sizes{{390, 844}, {1024, 768}};

}  // namespace

class TstReportPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase() { platform::services().resetForTesting(); }

    void dialogWithItsListOpen()
    {
        for (QSize size : sizes) {
            Fixture f(size);
            f.everyTab();
            f.openDialog();
            settle(f.nav.get());
            QVERIFY(grabScreen(f.nav.get(), QStringLiteral("report_list_open")));
        }
    }
};

QTEST_MAIN(TstReportPictures)
#include "tst_report_pictures.moc"
