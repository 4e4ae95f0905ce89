#pragma once
// The announcement bar under the default home page's app bar: a small speaker and the site's
// marquee text running sideways (the placeholder text while the site has none). The text is
// read anew each time the bar shows or is refreshed, so it changes once the home page has
// loaded the marquee entries.
//
// Partners: AuthManager::marqueeText, ThemeManager (the bar's and the text's colours),
// kit::MarqueeText.

#include <QWidget>

namespace kit {
class MarqueeText;
}

class MarqueeRow : public QWidget {
    Q_OBJECT
public:
    explicit MarqueeRow(QWidget* parent = nullptr);

    // Reads the site's marquee text again.
    void refresh();
    QString shownText() const;
    kit::MarqueeText* scroller() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    kit::MarqueeText* text_;
};
