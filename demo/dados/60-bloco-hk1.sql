-- Blocks H, K and 1 of the demo month (March 2024, company 1): the inventory
-- taken at the end of March, the stock positions of March with corrections of
-- February's, and a sale paid by credit card through a card administrator.
-- Codes of this file: 6000 on (other blocks' demo rows use other ranges).
--
-- What the file shows:
--   H005  the inventory of 31/03/2024, end of period (MOT_INV 01), 17902,20:
--   H010  chairs (8 UN), MDF sheets (120 PC) and contact glue (15,5 KG) in
--         the company's hands; two meeting tables (2 UN) of the company left
--         on consignment with Comercial Araçá (IND_PROP 1, COD_PART 2).
--   K200  the same quantities as the stock of 31/03/2024, the tables as stock
--         of the company held by Araçá (IND_EST 1, COD_PART 2).
--   K280  corrections of February's stock (29/02/2024) of two of them: 5 MDF
--         sheets more, 0,5 KG of glue less.
--   1601  the sale of 20/03/2024 to Márcia Gonçalves paid by credit card
--         (97,20) through Rede Paulista de Pagamentos (COD_PART_IP 6001);
--         1010 then carries IND_CART "S".
--   0150  Rede Paulista de Pagamentos, the card administrator: the ERP keeps
--         the administrator as a participant whose code is the card's code.

-- The card administrator (CNPJ 15.432.876/0001-84; no state registration).
INSERT INTO cliente (codigo, empresa, tipo, razao, fantasia, cnpj, cpf, ins_estadual, registroprofissional, cep,
                     endereco, numero, complemento, bairro, cidade, fone1, fone2, email) VALUES
  (6001, 1, 0, 'Rede Paulista de Pagamentos S.A.', 'Rede Paulista', '15.432.876/0001-84', NULL, NULL, NULL,
   '04101-300', 'Rua Vergueiro', 3185, '12º andar', 2, 1, '(11) 3003-6001', NULL,
   'estabelecimentos@redepaulista.com.br');

-- Its credit card: the card's code is the administrator's participant code.
INSERT INTO cartao (codigo, tipo, nome) VALUES
  (6001, 'C', 'Rede Paulista - crédito');

-- Inventory of 31/03/2024 (movito_inventario 0: end of period).
INSERT INTO inventario (codigo, empresa, data, valortotal, movito_inventario) VALUES
  (6001, 1, '2024-03-31', 17902.2000, 0);

-- posseitem: 0 the company's, in its hands; 1 the company's, held by the
-- participant in cliente.
INSERT INTO items_inventario (codigo, inventario, produto, quantidade, valor, total, posseitem, cliente) VALUES
  (6001, 6001, 1, 8.0000, 450.0000, 3600.0000, 0, NULL),
  (6002, 6001, 3, 120.0000, 85.0000, 10200.0000, 0, NULL),
  (6003, 6001, 4, 15.5000, 32.4000, 502.2000, 0, NULL),
  (6004, 6001, 2, 2.0000, 1800.0000, 3600.0000, 1, 2);

-- Stock positions of March, kept by the K200 editor with the period end as
-- their date (propriedade: 0 own in hand, 1 own held by cod_part).
INSERT INTO sped_k200 (codigo, empresa, produto, qtde, propriedade, cod_part, data_estoque) VALUES
  (6001, 1, 1, 8, 0, NULL, '2024-03-31'),
  (6002, 1, 2, 2, 1, '2', '2024-03-31'),
  (6003, 1, 3, 120, 0, NULL, '2024-03-31'),
  (6004, 1, 4, 15.5, 0, NULL, '2024-03-31');

-- Corrections of the positions of February (reported in March's file).
INSERT INTO sped_k280 (codigo, empresa, produto, data, correcao_positiva, correcao_negativa, propriedade,
                       cod_part) VALUES
  (6001, 1, 3, '2024-02-29', 5, 0, 0, NULL),
  (6002, 1, 4, '2024-02-29', 0, 0.5, 0, NULL);

-- The sale paid by credit card: order 6001 with forma_pagto 3 (the card
-- payment of parametros.cartao_avista) and its NF-e 6001, series 1, to the
-- consumer Márcia Gonçalves (cliente 4): 3 KG of contact glue, ICMS charged
-- before by substitution (CST 060, CFOP 5405), so no ICMS or IPI of its own
-- and the March assessments of Block E stay as they are.
INSERT INTO pedido (codigo, empresa, data, ecf, nota, numnota, status, cliente, soma, cartao, forma_pagto) VALUES
  (6001, 1, '2024-03-20', NULL, NULL, NULL, 'N', 4, 97.2000, 6001, 3);

INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente,
                  natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada,
                  condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro,
                  valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, totalipi,
                  totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido) VALUES
  (6001, 1, 2, 'S', 0, 'N', 1, '135240000206001', 4, 6, 6, '1', NULL, 6001, NULL,
   '35240347321865000113550010000060011600120243', '2024-03-20', '2024-03-20 11:05:00', 1, 6001,
   97.2000, 0.0000, 0.0000, 9, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, 1, 3.1000, 3.0000);

INSERT INTO items_nota (codigo, cod_nota, item, data, produto, natureza, quantidade, total, desconto, reducao,
                        valorcontabil, situa_tribut, situa_tribut_ipi, situa_tribut_pis, situa_tribut_cofins,
                        baseicms, icms, valoricms, baseicmsst, icmsst, valoricmsst, ipi, valoripi, basepis, pis,
                        valorpis, basecofins, cofins, valorcofins, baseiss, iss, valoriss) VALUES
  (6001, 6001, 1, '2024-03-20 11:05:00', 4, 6, 3.0000, 97.2000, 0.0000, 0.0000, 97.2000, 9, 1, 2, 2,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000);
