#pragma once

// The summary's bar chart: for each of twelve months the amount paid (blue, solid) and the
// amount rejected (orange, hatched), on a value axis that starts at zero, with a legend. Blue
// and orange stay apart for every kind of colour blindness, and the hatching and the legend tell
// the bars apart without colour. Each month's values show in a tooltip over it, and the month
// under the mouse is marked.

#include "desktop/apresentacao_resumo.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace veldra {

class GraficoMeses final : public QWidget {
    Q_OBJECT

public:
    static const QColor kCorPagos;
    static const QColor kCorRejeitados;

    explicit GraficoMeses(QWidget* pai = nullptr);

    void defineMeses(std::vector<BarraMes> meses, const QString& legendaPagos,
                     const QString& legendaRejeitados);

    // The month whose bars stand over `ponto` (the whole height of its column), or -1.
    int mesEm(const QPoint& ponto) const;
    // The column of month `mes`, from the top of the bars to the bottom of its label.
    QRect colunaDoMes(int mes) const;
    // The tooltip of month `mes`.
    QString dicaDoMes(int mes) const;

    QSize sizeHint() const override { return {460, 240}; }
    QSize minimumSizeHint() const override { return {360, 200}; }

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool event(QEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    // Where the bars stand: inside the axis labels, the legend and the month labels.
    QRect areaDasBarras() const;
    void marcaMes(int mes);

    std::vector<BarraMes> m_meses;
    EscalaGrafico m_escala;
    QString m_legendaPagos;
    QString m_legendaRejeitados;
    int m_sobMouse = -1;
};

} // namespace veldra
