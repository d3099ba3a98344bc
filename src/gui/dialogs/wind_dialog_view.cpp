// The wind pressure dialog's view: basic inputs, the E and q band, the column band and the
// eaves band (only the opening page's band shows), and the bottom bar.
#include "gui/pages/view_kit.h"
#include "members/wind.h"

#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ritora {

namespace {

constexpr int kHeightChars = 6;
constexpr int kFactorChars = 5;

// The window system's activation goes to the model, which takes the basic-data pitch when
// the dialog comes back to the front; Esc is the cancel command.
class WindDialogWindow : public QDialog {
public:
    WindDialogWindow(WindDialog& model, QWidget* parent) : QDialog(parent), m_model(model) {}

    void reject() override { m_model.run("cancel"); }

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate)
            m_model.activated();
        else if (e->type() == QEvent::WindowDeactivate)
            m_model.deactivated();
        return QDialog::event(e);
    }

private:
    WindDialog& m_model;
};

QFrame* blueBand(QWidget* parent) {
    auto* band = new QFrame(parent);
    band->setAutoFillBackground(true);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0xc0, 0xff));
    band->setPalette(palette);
    band->setFrameShape(QFrame::StyledPanel);
    return band;
}

// A band shows while its first cell does: the model hides the other page's band.
void followVisibility(QWidget* band, Cell& cell) {
    band->setVisible(cell.visible());
    cell.addObserver([band](const Cell& c) {
        if (band->isVisibleTo(band->parentWidget()) != c.visible())
            band->setVisible(c.visible());
    });
}

} // namespace

QWidget* makeWindDialogView(Form& form, QWidget* parent) {
    auto& model = dynamic_cast<WindDialog&>(form);
    auto* window = new WindDialogWindow(model, parent);
    window->setObjectName(QStringLiteral("kaze"));
    window->setWindowTitle(QString::fromUtf8(WindDialog::kTitle));
    ViewKit kit(form, window);
    auto* column = new QVBoxLayout(window);

    auto* basic = new QGroupBox(QStringLiteral("基本入力"), window);
    auto* grid = new QGridLayout(basic);
    const struct {
        const char* cell;
        const char* unit;
    } inputs[] = {{"buildingHeight", "m"}, {"eavesHeight", "m"}, {"pitch", "°"}, {"vo", "m/秒"}};
    int row = 0;
    for (const auto& in : inputs) {
        grid->addWidget(kit.caption(in.cell), row, 0);
        grid->addWidget(kit.number(in.cell, kHeightChars), row, 1);
        grid->addWidget(kit.text(QString::fromUtf8(in.unit)), row, 2);
        ++row;
    }
    grid->addWidget(kit.caption(WindBlock::kIndexCell), row, 0);
    QComboBox* roughness = kit.cells().choice(WindBlock::kIndexCell);
    roughness->setMinimumContentsLength(24);
    grid->addWidget(roughness, row, 1, 1, 3);
    grid->setColumnStretch(3, 1);
    column->addWidget(basic);

    QFrame* eq = blueBand(window);
    auto* eqLines = new QVBoxLayout(eq);
    eqLines->addLayout(kit.line({kit.text(QStringLiteral("E=")), kit.result("er", kFactorChars),
                                 kit.text(QStringLiteral("²×")), kit.result("gf", kFactorChars),
                                 kit.text(QStringLiteral("=")), kit.result("e", kFactorChars),
                                 kit.text(QStringLiteral("平均高さ")), kit.result("meanHeight", kHeightChars),
                                 kit.text(QStringLiteral("m"))}));
    eqLines->addLayout(kit.line({kit.text(QStringLiteral("q=0.6×")), kit.result("eCopy", kFactorChars),
                                 kit.text(QStringLiteral("×")), kit.result("voCopy", kFactorChars),
                                 kit.text(QStringLiteral("²=")), kit.result("q")}));
    column->addWidget(eq);

    QFrame* columnBand = blueBand(window);
    columnBand->setObjectName(QStringLiteral("columnBand"));
    auto* columnLines = new QVBoxLayout(columnBand);
    columnLines->addLayout(kit.line({kit.text(QStringLiteral("当該部分の地盤面からの高さ")),
                                     kit.number("z1", kHeightChars), kit.text(QStringLiteral("m")),
                                     kit.text(QStringLiteral("kz=")), kit.result("kz1", kFactorChars)}));
    columnLines->addLayout(kit.line({kit.text(QStringLiteral("Cf=0.8×")), kit.result("kz1Copy", kFactorChars),
                                     kit.text(QStringLiteral("+")), kit.number("addedTerm", kFactorChars),
                                     kit.text(QStringLiteral("=")), kit.result("cf", kFactorChars)}));
    columnLines->addLayout(
        kit.line({kit.text(QStringLiteral("w=")), kit.result("columnQ"), kit.text(QStringLiteral("×")),
                  kit.result("cfCopy", kFactorChars), kit.text(QStringLiteral("=")), kit.result("w"),
                  kit.text(QStringLiteral("N/㎡"))}));
    followVisibility(columnBand, form.cell("z1"));
    column->addWidget(columnBand);

    QFrame* eavesBand = blueBand(window);
    eavesBand->setObjectName(QStringLiteral("eavesBand"));
    auto* eavesLines = new QVBoxLayout(eavesBand);
    eavesLines->addLayout(kit.line({kit.text(QStringLiteral("当該部分の地盤面からの高さ")),
                                    kit.number("z2", kHeightChars), kit.text(QStringLiteral("m")),
                                    kit.text(QStringLiteral("kz=")), kit.result("kz2", kFactorChars)}));
    eavesLines->addLayout(kit.line({kit.text(QStringLiteral("Cf1=0.8×")), kit.result("kz2Copy", kFactorChars),
                                    kit.text(QStringLiteral("+")), kit.result("pitchTerm", kFactorChars),
                                    kit.text(QStringLiteral("+1.0 =")), kit.result("cf1", kFactorChars)}));
    eavesLines->addLayout(
        kit.line({kit.text(QStringLiteral("w1=")), kit.result("eavesQ1"), kit.text(QStringLiteral("×")),
                  kit.result("cf1Copy", kFactorChars), kit.text(QStringLiteral("=")), kit.result("w1"),
                  kit.text(QStringLiteral("N/㎡"))}));
    eavesLines->addLayout(kit.line({kit.text(QStringLiteral("Cf2=")), kit.result("cf2", kFactorChars)}));
    eavesLines->addLayout(
        kit.line({kit.text(QStringLiteral("w2=")), kit.result("eavesQ2"), kit.text(QStringLiteral("×")),
                  kit.result("cf2Copy", kFactorChars), kit.text(QStringLiteral("=")), kit.result("w2"),
                  kit.text(QStringLiteral("N/㎡"))}));
    followVisibility(eavesBand, form.cell("z2"));
    column->addWidget(eavesBand);

    auto* bar = new QHBoxLayout;
    for (const char* name : {"clear", "calc", "cancel", "ok"}) {
        QPushButton* button = kit.command(name);
        button->setAutoDefault(false);
        button->setDefault(std::string(name) == "ok");
        bar->addWidget(button);
    }
    column->addLayout(bar);
    // The dialog takes the size of what it shows: one band hidden, it ends under its buttons.
    column->setSizeConstraint(QLayout::SetFixedSize);
    return window;
}

} // namespace ritora
