// The window's style: the platform's own, with the pictures it reads from image files loaded
// only when first drawn.
#pragma once

#include <QProxyStyle>

namespace ritora {

// Every tool bar holds an extension button whose picture the style reads from image files when
// the bar is built; reading the first image loads Qt's image readers, a start-up cost for a
// button that shows only when a bar is too narrow for its buttons.
class StartStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace ritora
