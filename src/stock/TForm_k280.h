#pragma once

#include "stock/TFormBaseEstoque.h"

namespace estoque {

// "Bloco K280": the company's corrections of the stock of earlier periods
// (table sped_k280).
class TForm_k280 : public TFormBaseEstoque {
    Q_OBJECT
public:
    TForm_k280(db::Conexao& conexao, TServicosEstoque servicos, QWidget* pai = nullptr);

    QLineEdit* edData = nullptr;
    QLineEdit* edCorrecaoPositiva = nullptr;
    QLineEdit* edCorrecaoNegativa = nullptr;

protected:
    // A new row is dated today.
    void Predefine() override;
    TRecusa ConfereRegistro() const override;
};

} // namespace estoque
