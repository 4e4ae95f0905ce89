/*
 * Gives the desktop client its device facts, package names, private folders, clipboard sharing and
 * stored preferences. Device facts come from kernel files, are read once on first use and then
 * stay in the object. Folder getters create the folder before they return its path. Sharing copies
 * the text, then places a notice by the sizes of the window and of the control that asked.
 * Preference setters share one function that syncs the JSON file before it returns, while typed
 * getters compare the stored type before they give a value.
 */
#include "platform/linux/basic_services.h"

#include "platform/core_palette.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QSysInfo>
#include <QTimer>

#ifndef PELLORIN_VERSION
#define PELLORIN_VERSION "0.0.0"
#endif
#ifndef PELLORIN_BUILD_NUMBER
#define PELLORIN_BUILD_NUMBER "0"
#endif

namespace platform::desktop {

namespace {
// A file that cannot be opened gives an empty result, which callers treat as "not known". The read
// is capped at 1 MiB, and trimming drops the newline that ends the kernel's one-line files.
QByteArray readSmallFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(1 << 20).trimmed();
}

// The short notice of the share sheet: white text on a dark rounded box over the window.
class Notice : public QLabel {
public:
    Notice(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setAlignment(Qt::AlignCenter);
        // The margins are the room between the text and the edge of the box; adjustSize counts
        // them, so the label grows to hold both.
        setContentsMargins(14, 8, 14, 8);
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before QLabel opens its own: a widget may have
            // only one active painter at a time. The box must come first, or it would cover the
            // text.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(core_palette::toast));
            p.drawRoundedRect(rect(), 8, 8);
        }
        QLabel::paintEvent(event);
    }
};
}  // namespace

// ---- device information ----

const DesktopDeviceInfo::Facts& DesktopDeviceInfo::facts() const
{
    if (!facts_) {
        const QByteArray product = readSmallFile(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
        const QByteArray vendor = readSmallFile(QStringLiteral("/sys/devices/virtual/dmi/id/sys_vendor"));
        Facts facts;
        // Where no product name can be read, the name of the operating system stands in for the
        // model.
        facts.model = product.isEmpty() ? QSysInfo::prettyProductName() : QString::fromUtf8(product);
        facts.version = QSysInfo::productVersion();
        facts.physical = !runsUnderHypervisor(readSmallFile(QStringLiteral("/proc/cpuinfo")), vendor);
        facts_ = std::move(facts);
    }
    return *facts_;
}

bool DesktopDeviceInfo::runsUnderHypervisor(const QByteArray& cpuInfo, const QByteArray& dmiVendor)
{
    for (const QByteArray& line : cpuInfo.split('\n')) {
        // The line is split at spaces so that only the whole word "hypervisor" counts, not a
        // longer flag that contains it. Without that flag the vendor decides, and it must equal a
        // listed name exactly, case included.
        if (line.startsWith("flags") && line.split(' ').contains("hypervisor"))
            return true;
    }
    static const QByteArrayList virtualVendors{"QEMU", "VMware, Inc.", "innotek GmbH", "Xen", "Microsoft Corporation",
                                               "Parallels Software International Inc.", "Red Hat", "Amazon EC2"};
    return virtualVendors.contains(dmiVendor.trimmed());
}

// ---- package information ----

QString DesktopPackageInfo::appName() const { return QStringLiteral("Pellorin"); }
QString DesktopPackageInfo::packageName() const { return QStringLiteral("com.pellorin.app"); }
QString DesktopPackageInfo::version() const { return QStringLiteral(PELLORIN_VERSION); }
QString DesktopPackageInfo::buildNumber() const { return QStringLiteral(PELLORIN_BUILD_NUMBER); }

// ---- directories ----

DesktopAppDirectories::DesktopAppDirectories(Roots roots) : roots_(std::move(roots)) {}

QString DesktopAppDirectories::ensure(const QString& path)
{
    // Runs on each call, so a folder deleted while the client runs is made again at the next
    // request. mkpath also succeeds when the folder is already there.
    QDir().mkpath(path);
    // Only this user reads what the app keeps; the temporary files may hold downloaded pages.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir::cleanPath(path);
}

QString DesktopAppDirectories::temporaryDirectory() const { return ensure(roots_.cache + QStringLiteral("/tmp")); }
QString DesktopAppDirectories::applicationSupportDirectory() const { return ensure(roots_.data); }
QString DesktopAppDirectories::documentsDirectory() const { return ensure(roots_.data + QStringLiteral("/documents")); }
QString DesktopAppDirectories::cacheDirectory() const { return ensure(roots_.cache); }

// ---- share ----

namespace {
// Between the notice and the window's foot, and between the notice and the control it rests on.
constexpr int kNoticeGap = 8;
}  // namespace

QRect DesktopShareSheet::noticePlace(QSize notice, QSize window, const QRect& origin)
{
    // At the foot of the window, in its middle, below what a page shows above its foot (a QR code
    // stood under a notice that stood higher); resting on the control that asked when that lies
    // down there itself (a share button at a dialog's foot), as a phone's note rests on it.
    QRect box(QPoint((window.width() - notice.width()) / 2, window.height() - kNoticeGap - notice.height()), notice);
    // In a 390 by 844 window a 200 by 40 notice starts at x 95, y 796. A control 40 high at y 780
    // ends at 819, past the limit of 788, so the notice's bottom moves to 771: eight free pixels
    // above the control. The qMax keeps the notice's top from going above the window when the
    // control sits near the top of a low window.
    if (!origin.isEmpty() && origin.bottom() >= box.top() - kNoticeGap)
        box.moveBottom(qMax(notice.height() - 1, origin.top() - 1 - kNoticeGap));
    return box;
}

void DesktopShareSheet::share(const QString& text, const QString& subject, const QWidget* origin)
{
    Q_UNUSED(subject);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    // The notice needs a window to sit in: the control's own, else the active one, else the first
    // visible top-level window. With none of these the text is still on the clipboard and only the
    // notice is left out.
    QWidget* anchor = origin ? origin->window() : QApplication::activeWindow();
    if (!anchor) {
        const auto tops = QApplication::topLevelWidgets();
        for (QWidget* w : tops)
            if (w->isVisible()) {
                anchor = w;
                break;
            }
    }
    if (!anchor)
        return;
    auto* notice = new Notice(QCoreApplication::translate("DesktopShareSheet", "Copied to the clipboard", "copiedToClipboard"), anchor);
    // The size must be settled before noticePlace uses it. The control's box is mapped into the
    // window's coordinates, because the notice is a child of that window.
    notice->adjustSize();
    const QRect from = origin ? QRect(origin->mapTo(anchor, QPoint(0, 0)), origin->size()) : QRect();
    notice->setGeometry(noticePlace(notice->size(), anchor->size(), from));
    notice->show();
    notice->raise();
    notice_ = notice;
    // The notice is the timer's context object, so if its window is destroyed first the call is
    // dropped. notice_ is a QPointer and becomes null by itself when the label goes.
    QTimer::singleShot(2000, notice, &QObject::deleteLater);
}

// ---- preferences ----

namespace {
// Each value is an object whose one key names its type, such as {"volume": {"int": "7"}}. An empty
// file counts as no settings yet; broken JSON, or a root that is not an object, returns false,
// which QSettings reports as a format error. An entry with no known type, or a number that does
// not parse, is skipped.
bool readJson(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        if (entry.contains(QLatin1String("string")))
            map.insert(it.key(), entry.value(QLatin1String("string")).toString());
        else if (entry.contains(QLatin1String("bool")))
            map.insert(it.key(), entry.value(QLatin1String("bool")).toBool());
        else if (entry.contains(QLatin1String("int"))) {
            bool ok = false;
            const qint64 v = entry.value(QLatin1String("int")).toString().toLongLong(&ok);
            if (ok)
                map.insert(it.key(), QVariant::fromValue(v));
        } else if (entry.contains(QLatin1String("double"))) {
            bool ok = false;
            const double v = entry.value(QLatin1String("double")).toString().toDouble(&ok);
            if (ok)
                map.insert(it.key(), v);
        }
    }
    return true;
}

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject root;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& v = it.value();
        QJsonObject entry;
        switch (v.typeId()) {
        case QMetaType::Bool: entry.insert(QLatin1String("bool"), v.toBool()); break;
        // Whole numbers are written as text because a JSON number is read as a double, which is
        // exact only up to 2^53: 9007199254740993 would come back as 9007199254740992.
        case QMetaType::LongLong:
        case QMetaType::Int: entry.insert(QLatin1String("int"), QString::number(v.toLongLong())); break;
        // Seventeen significant digits are enough for any finite double to read back as the same
        // value; 0.1 is written as 0.10000000000000001.
        case QMetaType::Double: entry.insert(QLatin1String("double"), QString::number(v.toDouble(), 'g', 17)); break;
        default: entry.insert(QLatin1String("string"), v.toString()); break;
        }
        root.insert(it.key(), entry);
    }
    return device.write(QJsonDocument(root).toJson(QJsonDocument::Indented)) >= 0;
}
}  // namespace

QSettings::Format DesktopPreferences::jsonFormat()
{
    // QSettings has only a limited number of custom format slots and each registration takes one,
    // so the static registers once and later calls reuse the result.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return format;
}

DesktopPreferences::DesktopPreferences(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, jsonFormat()))
{
    // A sync must replace the file as a whole or fail; it may not fall back to writing in place,
    // where an interrupted write could leave half a file.
    settings_->setAtomicSyncRequired(true);
}

bool DesktopPreferences::contains(const QString& key) const { return settings_->contains(key); }

template <class T>
std::optional<T> DesktopPreferences::typed(const QString& key) const
{
    // The types are compared before the value is taken, because QVariant would otherwise convert:
    // a stored whole number 5 asked for as a double gives none, not 5.0. A missing key yields an
    // invalid variant, which matches no type.
    const QVariant v = settings_->value(key);
    const int type = QMetaType::fromType<T>().id();
    if (v.typeId() == type || (type == QMetaType::LongLong && v.typeId() == QMetaType::Int))
        return v.value<T>();
    return std::nullopt;
}

std::optional<QString> DesktopPreferences::getString(const QString& key) const { return typed<QString>(key); }

std::optional<bool> DesktopPreferences::getBool(const QString& key) const { return typed<bool>(key); }

std::optional<qint64> DesktopPreferences::getInt(const QString& key) const { return typed<qint64>(key); }

std::optional<double> DesktopPreferences::getDouble(const QString& key) const { return typed<double>(key); }

bool DesktopPreferences::store(const QString& key, const QVariant& value)
{
    // An invalid variant is the sign for removal, as remove() passes it. A null QString still
    // makes a valid variant, so setString stores an empty text and does not delete the key.
    if (value.isValid())
        settings_->setValue(key, value);
    else
        settings_->remove(key);
    // Syncing here lets the returned status tell whether the change reached the file, at the cost
    // of file work on each setter call.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

bool DesktopPreferences::setString(const QString& key, const QString& value) { return store(key, value); }
bool DesktopPreferences::setBool(const QString& key, bool value) { return store(key, value); }
bool DesktopPreferences::setInt(const QString& key, qint64 value) { return store(key, QVariant::fromValue(value)); }
bool DesktopPreferences::setDouble(const QString& key, double value) { return store(key, value); }
bool DesktopPreferences::remove(const QString& key) { return store(key, QVariant()); }

}  // namespace platform::desktop
