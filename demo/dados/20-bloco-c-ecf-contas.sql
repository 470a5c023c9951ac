-- Block C consumer notes (model 02), fiscal printer and utility bills of the
-- demo month (March 2024, company 1). Codes of this file: 2000 to 2999 for
-- document rows (notes, items, printer, reductions, totals, sales); 100 on for
-- the registry rows it adds (items, participants, CFOPs, a text).
--
-- What the file shows:
--   Consumer notes, series D/1, on 11, 12 and 13 March: note 302 of the 11th
--     is cancelled. Profile A writes them note by note (C350 with C370 and
--     C390; the cancelled one is not written); profiles B and C, when the
--     consumer notes are sent, write a daily summary (C300) with the
--     cancelled note (C310) and one analytic total per ICMS situation, CFOP
--     and rate (C320), each with its own items (C321).
--   Fiscal printer 1 (cash register 1): reduction 120 of the 4th with the
--     totalizers T1800, T1200, F, I, N, CANC and DESC; reduction 121 of the
--     5th without sales (C405 alone); reduction 122 of the 7th with one rate
--     only (T1800, NR_TOT 1, no description). Profile A lists the tickets
--     (C460 with C470; ticket 4506 cancelled, ticket 4507 sold to no
--     registered customer) and the day's analytic totals (C490); profile B
--     lists the items of each totalizer (C425), none under Can-T and DT; the
--     ERP picks a totalizer's items by ICMS situation only, so both rates and
--     N list every taxed product of the day (situation 000).
--     The gross sales (VL_BRT) are the sum of the day's totalizers; each
--     rate's total is the sum of its C490.
--   Utility bills: energy (ERP type 6, model 06) with its complementary
--     information, water (type 10, model 29), and a cancelled gas bill (type
--     9, model 28) that carries only its identification and date. Telephone
--     and other communication bills (ERP types 7 and 8, models 21 and 22) are
--     documents of Block D and have no place here.
--
-- The error list shows, on purpose, one line per bill that is not cancelled:
-- the ERP keeps no consumption class (C500 COD_CONS), which the writer asks
-- for with models 06, 28 and 29 (a cancelled bill leaves the field empty).
--
-- ICMS of these documents in March: debits 81,00 + 18,00 + 216,00 + 81,00
-- (consumer notes) + 79,20 + 36,00 + 216,00 (printer) = 727,20; credits 423,00
-- (energy).

-- Registry rows this file needs besides those of demo-data.sql: a stool sold
-- at 12 %, an exempt catalogue and an untaxed key ring (the printer's I and N
-- totalizers), the utilities as participants, their CFOPs and a text.
INSERT INTO produto (codigo, nome, cod_barra, unidade, tipoitemspeed, cod_mercosul, genero, servicosped, icms,
                     servico, situa_tribut, natur_saida) VALUES
  (100, 'Banqueta de madeira', '7898765430036', 'UN', 4, '94016100', '94', NULL, 12.0000, 'N', 0, 1),
  (101, 'Catálogo impresso de móveis', NULL, 'UN', 99, '49111090', '49', NULL, 0.0000, 'N', 2, 2),
  (102, 'Chaveiro promocional', NULL, 'UN', 99, '73269090', '73', NULL, 0.0000, 'N', 3, 2);

INSERT INTO cliente (codigo, empresa, tipo, razao, fantasia, cnpj, cpf, ins_estadual, registroprofissional, cep,
                     endereco, numero, complemento, bairro, cidade, fone1, fone2, email) VALUES
  (110, 1, 0, 'Companhia Paulista de Energia Elétrica S.A.', 'CPEE', '61.234.567/0001-17', NULL, NULL, NULL,
   '01310-100', 'Avenida Paulista', 1000, NULL, 2, 1, '(11) 3003-1000', NULL, NULL),
  (111, 1, 0, 'Companhia de Saneamento do ABC', 'Saneabc', '43.219.876/0001-36', NULL, NULL, NULL,
   '09015-000', 'Avenida Industrial', 1200, NULL, 3, 2, '(11) 4433-2000', NULL, NULL),
  (112, 1, 0, 'Gás Canalizado Paulista S.A.', 'Gaspa', '59.182.736/0001-70', NULL, NULL, NULL,
   '04203-000', 'Rua Bom Pastor', 300, NULL, 1, 1, '(11) 3004-3000', NULL, NULL);

INSERT INTO natureza (codigo, cod, descricao) VALUES
  (100, '1252', 'Compra de energia elétrica por estabelecimento industrial'),
  (101, '1556', 'Compra de material para uso ou consumo'),
  (102, '1653', 'Compra de combustível ou lubrificante por consumidor ou usuário final');

INSERT INTO inf_complementar_nota (codigo, descricao) VALUES
  (101, 'Conta de energia elétrica da unidade consumidora 0012345678 - fábrica');

-- Consumer notes and bills. tipo 0 is model 02; the paper notes keep an empty
-- protocol (a NULL one would leave them out of the summaries).
INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente,
                  natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada,
                  condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro,
                  valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, totalipi,
                  totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido) VALUES
  (2001, 1, 0, 'S', 0, 'N', 1, '', 4, 1, 1, 'D', '1', 301, NULL, NULL, '2024-03-11', '2024-03-11 10:15:00', 1,
   NULL, 450.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 450.0000, 81.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (2002, 1, 0, 'S', 0, 'C', 1, '', 4, 1, 1, 'D', '1', 302, NULL, NULL, '2024-03-11', '2024-03-11 11:00:00', 1,
   NULL, 1200.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 1200.0000, 216.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (2003, 1, 0, 'S', 0, 'N', 1, '', NULL, 1, 1, 'D', '1', 303, NULL, NULL, '2024-03-11', '2024-03-11 15:40:00', 1,
   NULL, 150.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 150.0000, 18.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (2004, 1, 0, 'S', 0, 'N', 1, '', 2, 6, 6, 'D', '1', 304, NULL, NULL, '2024-03-12', '2024-03-12 09:30:00', 1,
   NULL, 90.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (2005, 1, 0, 'S', 0, 'N', 1, '', 4, 1, 1, 'D', '1', 305, NULL, NULL, '2024-03-12', '2024-03-12 16:00:00', 1,
   NULL, 1210.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 1200.0000, 216.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (2006, 1, 0, 'S', 0, 'N', 1, '', 4, 1, 1, 'D', '1', 306, NULL, NULL, '2024-03-13', '2024-03-13 14:20:00', 1,
   NULL, 450.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 450.0000, 81.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  -- Energy bill of March: ICMS credit of the industrial establishment.
  (2011, 1, 6, 'E', 1, 'N', 1, NULL, 110, 100, 100, '1', NULL, 4471235, NULL, NULL, '2024-03-08',
   '2024-03-11 00:00:00', 1, NULL, 2350.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 2350.0000, 423.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  -- Water bill: supply not taxed by ICMS.
  (2012, 1, 10, 'E', 1, 'N', 1, NULL, 111, 101, 101, '1', NULL, 889123, NULL, NULL, '2024-03-14',
   '2024-03-15 00:00:00', 1, NULL, 310.4000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  -- Gas bill cancelled by the supplier (reissued next month).
  (2013, 1, 9, 'E', 1, 'C', 1, NULL, 112, 102, 102, '1', NULL, 55120, NULL, NULL, '2024-03-20',
   '2024-03-21 00:00:00', 1, NULL, 180.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 180.0000, 32.4000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL);

INSERT INTO items_nota (codigo, cod_nota, item, data, produto, natureza, quantidade, total, desconto, reducao,
                        valorcontabil, situa_tribut, situa_tribut_ipi, situa_tribut_pis, situa_tribut_cofins,
                        baseicms, icms, valoricms, baseicmsst, icmsst, valoricmsst, ipi, valoripi, basepis, pis,
                        valorpis, basecofins, cofins, valorcofins, baseiss, iss, valoriss) VALUES
  (2101, 2001, 1, '2024-03-11 10:15:00', 1, 1, 1.0000, 450.0000, 0.0000, 0.0000, 450.0000, 0, 1, 0, 0,
   450.0000, 18.0000, 81.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (2102, 2002, 1, '2024-03-11 11:00:00', 2, 1, 1.0000, 1200.0000, 0.0000, 0.0000, 1200.0000, 0, 1, 0, 0,
   1200.0000, 18.0000, 216.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (2103, 2003, 1, '2024-03-11 15:40:00', 100, 1, 1.0000, 150.0000, 0.0000, 0.0000, 150.0000, 0, 1, 0, 0,
   150.0000, 12.0000, 18.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  -- Glue with ICMS paid before by substitution (CST 060, CFOP 5405).
  (2104, 2004, 1, '2024-03-12 09:30:00', 4, 6, 4.0000, 90.0000, 0.0000, 0.0000, 90.0000, 9, 1, 0, 0,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  -- A meeting table and an exempt catalogue (CST 040, CFOP 5102).
  (2105, 2005, 1, '2024-03-12 16:00:00', 2, 1, 1.0000, 1200.0000, 0.0000, 0.0000, 1200.0000, 0, 1, 0, 0,
   1200.0000, 18.0000, 216.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (2106, 2005, 2, '2024-03-12 16:00:00', 101, 2, 1.0000, 10.0000, 0.0000, 0.0000, 10.0000, 2, 1, 0, 0,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (2107, 2006, 1, '2024-03-13 14:20:00', 1, 1, 1.0000, 450.0000, 0.0000, 0.0000, 450.0000, 0, 1, 0, 0,
   450.0000, 18.0000, 81.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  -- The bills' analytic lines (no item of their own).
  (2111, 2011, 1, '2024-03-11 00:00:00', NULL, 100, 1.0000, 2350.0000, 0.0000, 0.0000, 2350.0000, 0, NULL, NULL,
   NULL, 2350.0000, 18.0000, 423.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (2112, 2012, 1, '2024-03-15 00:00:00', NULL, 101, 1.0000, 310.4000, 0.0000, 0.0000, 310.4000, 3, NULL, NULL,
   NULL, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (2113, 2013, 1, '2024-03-21 00:00:00', NULL, 102, 1.0000, 180.0000, 0.0000, 0.0000, 180.0000, 0, NULL, NULL,
   NULL, 180.0000, 18.0000, 32.4000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000);

INSERT INTO nota_inf_complementar (codigo, nota, inf_complementar) VALUES
  (2011, 2011, 101);

-- The fiscal printer (ERP printer type 0: MP-20 FI II) and its reductions Z.
INSERT INTO ecf (codigo, empresa, tipo, serie, numerocaixa) VALUES
  (2001, 1, 0, 'BE091210100011223344', 1);

INSERT INTO ecf_totalizador (codigo, ecf, data, reiniciooperacao, contadorreducaoz, contadorfinal, grandtotal,
                             vendabruta) VALUES
  (2001, 2001, '2024-03-04', 2, 120, 4510, 250960.0000, 960.0000),
  (2002, 2001, '2024-03-05', 2, 121, 4511, 250960.0000, 0.0000),
  (2003, 2001, '2024-03-07', 2, 122, 4513, 252160.0000, 1200.0000);

-- The day's totals: 960,00 of gross sales on the 4th are 440,00 at 18 %,
-- 300,00 at 12 %, 45,00 by substitution, 10,00 exempt, 5,00 untaxed, 150,00
-- cancelled and 10,00 of discount.
INSERT INTO ecf_totalimpostos (codigo, ecf, data, imposto, valor) VALUES
  (2001, 2001, '2024-03-04', '1800', 440.0000),
  (2002, 2001, '2024-03-04', '1200', 300.0000),
  (2003, 2001, '2024-03-04', 'F', 45.0000),
  (2004, 2001, '2024-03-04', 'I', 10.0000),
  (2005, 2001, '2024-03-04', 'N', 5.0000),
  (2006, 2001, '2024-03-04', 'CANC', 150.0000),
  (2007, 2001, '2024-03-04', 'DESC', 10.0000),
  (2008, 2001, '2024-03-07', '1800', 1200.0000);

-- Tickets (pedido.nota 3): 4505 a chair with 10,00 of discount to consumer 4,
-- 4506 a stool cancelled, 4507 to no registered customer (two stools, glue,
-- a catalogue and a key ring), and 4512 a meeting table on the 7th.
INSERT INTO pedido (codigo, empresa, data, ecf, nota, numnota, status, cliente, soma, cartao, forma_pagto) VALUES
  (2001, 1, '2024-03-04', 2001, 3, 4505, 'N', 4, 440.0000, NULL, 1),
  (2002, 1, '2024-03-04', 2001, 3, 4506, 'C', 4, 150.0000, NULL, 1),
  (2003, 1, '2024-03-04', 2001, 3, 4507, 'N', NULL, 360.0000, NULL, 1),
  (2004, 1, '2024-03-07', 2001, 3, 4512, 'N', 2, 1200.0000, NULL, 1);

INSERT INTO items_pedido (codigo, pedido, produto, quantidade, total) VALUES
  (2001, 2001, 1, 1.0000, 440.0000),
  (2002, 2002, 100, 1.0000, 150.0000),
  (2003, 2003, 100, 2.0000, 300.0000),
  (2004, 2003, 4, 2.0000, 45.0000),
  (2005, 2003, 101, 1.0000, 10.0000),
  (2006, 2003, 102, 1.0000, 5.0000),
  (2007, 2004, 2, 1.0000, 1200.0000);
