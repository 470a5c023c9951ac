#pragma once

// efd::Data comes with the row set (after the Qt headers, which moc needs first).
#include "stock/TFormBaseEstoque.h"

namespace estoque {

// "Bloco K200": the company's stock positions (table sped_k200).
class TForm_k200 : public TFormBaseEstoque {
    Q_OBJECT
public:
    TForm_k200(db::Conexao& conexao, TServicosEstoque servicos, QWidget* pai = nullptr);

    // The date proposed for a new row: the end of the period being generated.
    void DataEstoque(const efd::Data& data) { m_dataEstoque = data; }
    const efd::Data& DataEstoque() const { return m_dataEstoque; }

    QLineEdit* edDataEstoque = nullptr;
    QLineEdit* edQtde = nullptr;

protected:
    void Predefine() override;
    TRecusa ConfereRegistro() const override;

private:
    efd::Data m_dataEstoque;
};

} // namespace estoque
