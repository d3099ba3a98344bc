// The view factories of the basic-data page and the member pages, for the list of page views.
#pragma once

class QWidget;

namespace ritora {

class Page;

QWidget* makeBasicDataView(Page& page, QWidget* parent);
QWidget* makeJoistView(Page& page, QWidget* parent);

} // namespace ritora
