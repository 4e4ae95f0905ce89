#pragma once
// The announcement bar under the default home page's app bar: a small speaker and the site's
// marquee text running sideways (the placeholder text while the site has none). The text is
// read anew each time the bar shows or is refreshed, so it changes once the home page has
// loaded the marquee entries.
//
// Partners: AuthManager::marqueeText, ThemeManager (the bar's and the text's colours),
// kit::MarqueeText.

#include <QColor>
#include <QWidget>
#include <functional>

namespace kit {
class MarqueeText;
}

class MarqueeRow : public QWidget {
    Q_OBJECT
public:
    // Its colours: the bar's (read at each paint), the text's and the speaker's.
    struct Look {
        std::function<QColor()> background;
        QColor text;
        QColor icon;
    };
    // The default layout's colours, from the brand theme.
    static Look themeLook();

    explicit MarqueeRow(QWidget* parent = nullptr);
    MarqueeRow(Look look, QWidget* parent = nullptr);

    // Reads the site's marquee text again.
    void refresh();
    QString shownText() const;
    kit::MarqueeText* scroller() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Look look_;
    kit::MarqueeText* text_;
};
