#pragma once
// NetworkImage: a picture loaded from a web address through the image cache. While it loads
// it shows the placeholder the caller chose (nothing, or a progress ring that fills with the
// share downloaded and turns while the size is unknown); when the picture cannot be had it
// shows the caller's error state (nothing, a fallback picture, or a text on a background).
// The picture is drawn with one of the box fits and optional rounded corners.
//
// Only the picture at the size it is drawn is kept (engine/drawn_pictures.h): decoded off the GUI
// thread from the disk cache's file once the view is shown at its size, and shared with every
// other view drawing the same address at that size. A view that is resized draws its copy scaled
// until the one at the new size has come. A view never shown decodes nothing.

#include "engine/image_cache.h"
#include "engine/box_fit.h"
#include "engine/drawn_pictures.h"

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class QVariantAnimation;

namespace engine {

// Where a picture of `source` size is drawn inside `box` for a fit. The result may reach past
// the box (cover, fitWidth, fitHeight, none): the caller clips to the box.
QRectF fittedRect(BoxFit fit, const QSizeF& source, const QRectF& box);

class NetworkImage : public QWidget {
    Q_OBJECT
public:
    enum class State { Empty, Loading, Loaded, Failed };
    enum class Placeholder { Nothing, Progress };

    struct ErrorState {
        enum class Kind { Nothing, Picture, Text };
        Kind kind = Kind::Nothing;
        QPixmap picture;       // Picture: drawn with the view's fit
        QString text;          // Text: centred, wrapped
        QColor textColor = Qt::white;
        QColor background = Qt::transparent;  // behind the text (or the picture)

        static ErrorState nothing() { return {}; }
        // An asset path such as "assets/images/lost_new_game.png", or any pixmap.
        static ErrorState fallbackPicture(const QString& assetPath);
        static ErrorState fallbackPicture(const QPixmap& pixmap);
        static ErrorState message(const QString& text, QColor textColor = Qt::white,
                                  QColor background = Qt::transparent);
    };

    explicit NetworkImage(QWidget* parent = nullptr);
    NetworkImage(const QUrl& url, BoxFit fit, QWidget* parent = nullptr);
    ~NetworkImage() override;

    // A new address starts loading at once; an empty or unusable one fails.
    void setUrl(const QUrl& url);
    QUrl url() const { return url_; }
    void setFit(BoxFit fit);
    BoxFit fit() const { return fit_; }
    void setErrorState(ErrorState state);
    void setPlaceholder(Placeholder placeholder, QColor color = Qt::white, qreal strokeWidth = 4);
    void setCornerRadius(qreal radius);
    // False: download without writing to the disk cache (pictures that must always be current).
    void setDiskCache(bool on) { diskCache_ = on; }
    // Tests and benchmarks: the cache to use instead of the shared one.
    void setCache(ImageCache* cache) { cache_ = cache; }

    // Loading: the picture is on its way, or the view is shown and its picture at that size is
    // being decoded; Loaded: the picture has come (and, when the view is shown, is drawn).
    State state() const { return state_; }
    // The picture's own size (empty until it has come).
    QSize pictureSize() const { return natural_; }
    // The picture as it is drawn (null while there is none): the copy shared by the views that
    // draw it at this size.
    QImage drawnImage() const { return drawn_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    // The picture's own size is known (pictureSize()) and nothing of it is drawn yet: a view that
    // takes its size from its picture sets it here, and the first copy drawn is at that size.
    void sized();
    void loaded();
    void failed(const QString& error);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ImageCache& cache() const;
    void start();
    void askForSource();
    void takeSource(const ImageResult& result);
    void fail(const QString& error);
    void setProgress(qint64 received, qint64 total);
    void startSpinner();
    void stopSpinner();
    bool hasSource() const { return !natural_.isEmpty(); }
    DrawnPictures::Key drawnKey() const;
    // Asks for the picture at the view's size after the layout has placed it (soon: at once).
    void scheduleDrawn();
    void requestDrawn();
    void setDrawn(const DrawnPictures::Key& key, const QImage& image);
    void announce();

    QUrl url_;
    BoxFit fit_ = BoxFit::contain;
    ErrorState error_;
    QString errorText_;
    Placeholder placeholder_ = Placeholder::Nothing;
    QColor placeholderColor_ = Qt::white;
    qreal strokeWidth_ = 4;
    qreal cornerRadius_ = 0;
    bool diskCache_ = true;
    ImageCache* cache_ = nullptr;
    State state_ = State::Empty;
    bool announced_ = false;     // loaded() sent for this address
    bool retried_ = false;       // a kept file that did not decode was dropped and fetched again
    QString sourceFile_;         // the picture's kept file
    QImage sourceImage_;         // the picture at its own size, only while there is no kept file
    QSize natural_;              // the picture's own size
    QImage drawn_;               // at drawnKey_'s size
    DrawnPictures::Key drawnKey_;
    DrawnPictures::Key wanted_;  // the decode under way
    QTimer drawTimer_;
    qreal progress_ = -1;  // 0..1, or -1 while the size is unknown
    qreal spinAngle_ = 0;
    QVariantAnimation* spinner_ = nullptr;
    quint64 generation_ = 0;  // answers for an earlier address are ignored
};

}  // namespace engine
