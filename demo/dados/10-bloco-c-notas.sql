-- Block C invoices of the demo month (March 2024, company 1). Codes of this
-- file: 1000 to 1999 for every row (notes, items, links, titles, processes);
-- 100 on for the new complementary-information and observation texts.
--
-- What the file shows (profile A):
--   NF-e 5001    own sale to Araçá Móveis on 30/60/90 days: C100 and C190
--                only (no items for an own NF-e), a C110 whose text refers to
--                a court process (C111) and a collection document (C112), and
--                a title in three instalments (C140, C141).
--   NFC-e 801    own sale to a consumer: C100 without participant, freight
--                "9", and its C190.
--   model 01 350 own sale to Araçá with a service: C160 with the carrier,
--                its plate without hyphen and the state of the carrier's city;
--                C170 for the two items in launch order, the assembly service
--                with its ISS (C172); two C190 (CST 000/CFOP 5101 and
--                041/5933); a title in two instalments.
--   NF-e 91233   purchase of MDF from Madeireira Paraná: C170, C190, a title
--                of the supplier in two instalments and an observation (C195)
--                whose link row (1004) is not the observation's code (100).
--   model 01 7788 cash purchase of glue with ICMS paid by substitution
--                (CST 060) from Madeireira Paraná: C170, C190 and observation 2.
--   NF-e 5002    cancelled: only its identification (situation 02).
--   Not in the file: NF-e 5003 (denied) and 5004 (number disabled), whose
--                situations 04 and 05 no longer exist from January 2023; NF-e
--                5005 sent in contingency and 5006 sent as type 3.
--
-- Amounts agree: each C100's VL_DOC, VL_BC_ICMS and VL_ICMS are the sums of
-- its C190 (VL_OPR is the items' total, so these notes carry no IPI, no
-- ICMS-ST amount, no freight and no discount in their totals). Their ICMS:
-- debits 540,00 + 81,00 + 432,00 = 1053,00 (CFOP 5xxx), credits 2214,00.

INSERT INTO inf_complementar_nota (codigo, descricao) VALUES
  (100, 'Operação amparada por liminar; ICMS recolhido antecipadamente em guia própria');

INSERT INTO observacao_nota (codigo, descricao) VALUES
  (100, 'Mercadoria recebida com avaria parcial; diferença a ser creditada pelo fornecedor');

-- status 'N' is a normal note (the ERP marks C, I and D only); tipo 2 NF-e,
-- 3 model 01, 4 NFC-e; condicao 1 is the company's cash condition. The paper
-- notes (model 01) keep an empty protocol: a NULL one would leave them out.
-- freteporconta is the ERP's code: 1 issuer (CIF), 2 receiver (FOB), 6 none.
INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente,
                  natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada,
                  condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro,
                  valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, totalipi,
                  totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido) VALUES
  (1001, 1, 2, 'S', 0, 'N', 1, '135240000500101', 2, 1, 1, '1', NULL, 5001, NULL,
   '35240347321865000113550010000050011100500131', '2024-03-05', '2024-03-05 10:00:00', 3, NULL,
   3000.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 3000.0000, 540.0000, 0.0000, 0.0000, 0.0000,
   49.5000, 228.0000, 1, 'FRT1A23', 5, 95.0000, 88.0000),
  (1002, 1, 4, 'S', 0, 'N', 1, '135240000080101', 4, 1, 1, '1', NULL, 801, NULL,
   '35240347321865000113650010000008011200080111', '2024-03-08', '2024-03-08 16:20:00', 1, NULL,
   450.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 450.0000, 81.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (1003, 1, 3, 'S', 0, 'N', 1, '', 2, 1, 1, '2', NULL, 350, NULL,
   NULL, '2024-03-12', '2024-03-12 14:00:00', 2, NULL,
   2750.0000, 350.0000, 0.0000, 2, 0.0000, 0.0000, 2400.0000, 432.0000, 0.0000, 0.0000, 0.0000,
   45.3800, 209.0000, 1, 'FRT-1A23', 5, 180.5000, 172.0000),
  (1004, 1, 2, 'E', 1, 'N', 1, '135240009123301', 3, 4, 4, '3', NULL, 91233, NULL,
   '35240360543129000178550030000912331391233050', '2024-03-14', '2024-03-15 08:30:00', 2, NULL,
   12300.0000, 0.0000, 0.0000, 2, 0.0000, 0.0000, 12300.0000, 2214.0000, 0.0000, 0.0000, 0.0000,
   202.9500, 934.8000, NULL, NULL, 150, 2460.0000, 2430.0000),
  (1005, 1, 3, 'E', 1, 'N', 1, '', 3, 4, 4, '1', NULL, 7788, NULL,
   NULL, '2024-03-18', '2024-03-19 11:00:00', 1, NULL,
   900.0000, 0.0000, 0.0000, 6, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   14.8500, 68.4000, NULL, NULL, 2, 41.0000, 40.0000),
  -- Cancelled after authorisation: the ERP keeps its amounts; the file shows
  -- none of them.
  (1006, 1, 2, 'S', 0, 'C', 1, '135240000500201', 2, 1, 1, '1', NULL, 5002, NULL,
   '35240347321865000113550010000050021100500295', '2024-03-06', '2024-03-06 09:00:00', 1, NULL,
   900.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 900.0000, 162.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (1007, 1, 2, 'S', 0, 'D', 1, '135240000500301', 2, 1, 1, '1', NULL, 5003, NULL,
   '35240347321865000113550010000050031100500373', '2024-03-07', '2024-03-07 09:00:00', 1, NULL,
   1200.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 1200.0000, 216.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (1008, 1, 2, 'S', 0, 'I', 1, '135240000500401', NULL, 1, 1, '1', NULL, 5004, NULL,
   '35240347321865000113550010000050041100500451', '2024-03-07', NULL, 1, NULL,
   0.0000, 0.0000, 0.0000, NULL, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (1009, 1, 2, 'S', 0, 'N', 1, 'CONTINGENCIA', 2, 1, 1, '1', NULL, 5005, NULL,
   '35240347321865000113550010000050051100500530', '2024-03-20', '2024-03-20 17:00:00', 1, NULL,
   450.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 450.0000, 81.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (1010, 1, 2, 'S', 0, 'N', 3, '135240000500601', 2, 1, 1, '1', NULL, 5006, NULL,
   '35240347321865000113550010000050061100500618', '2024-03-21', '2024-03-21 17:00:00', 1, NULL,
   450.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 450.0000, 81.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL);

-- Items. ICMS situations by index: 0 CST 000, 3 CST 041, 9 CST 060; IPI 1 CST
-- 99 (exits), 3 CST 49 (entries); PIS/COFINS 0 CST 01, 3 CST 50.
INSERT INTO items_nota (codigo, cod_nota, item, data, produto, natureza, quantidade, total, desconto, reducao,
                        valorcontabil, situa_tribut, situa_tribut_ipi, situa_tribut_pis, situa_tribut_cofins,
                        baseicms, icms, valoricms, baseicmsst, icmsst, valoricmsst, ipi, valoripi, basepis, pis,
                        valorpis, basecofins, cofins, valorcofins, baseiss, iss, valoriss) VALUES
  -- NF-e 5001: four chairs and a meeting table.
  (1101, 1001, 1, '2024-03-05 10:00:00', 1, 1, 4.0000, 1800.0000, 0.0000, 0.0000, 1800.0000, 0, 1, 0, 0,
   1800.0000, 18.0000, 324.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 1800.0000, 1.6500, 29.7000,
   1800.0000, 7.6000, 136.8000, 0.0000, 0.0000, 0.0000),
  (1102, 1001, 2, '2024-03-05 10:00:00', 2, 1, 1.0000, 1200.0000, 0.0000, 0.0000, 1200.0000, 0, 1, 0, 0,
   1200.0000, 18.0000, 216.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 1200.0000, 1.6500, 19.8000,
   1200.0000, 7.6000, 91.2000, 0.0000, 0.0000, 0.0000),
  -- NFC-e 801: one chair.
  (1103, 1002, 1, '2024-03-08 16:20:00', 1, 1, 1.0000, 450.0000, 0.0000, 0.0000, 450.0000, 0, 1, 0, 0,
   450.0000, 18.0000, 81.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  -- Model 01 350: the assembly was launched first (item 2 at 13:50), then
  -- the two tables (item 1 at 14:00): C170 numbers them 1 (assembly), 2.
  (1104, 1003, 1, '2024-03-12 14:00:00', 2, 1, 2.0000, 2400.0000, 0.0000, 0.0000, 2400.0000, 0, 1, 0, 0,
   2400.0000, 18.0000, 432.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 2400.0000, 1.6500, 39.6000,
   2400.0000, 7.6000, 182.4000, 0.0000, 0.0000, 0.0000),
  (1105, 1003, 2, '2024-03-12 13:50:00', 5, 9, 1.0000, 350.0000, 0.0000, 0.0000, 350.0000, 3, 1, 0, 0,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 350.0000, 1.6500, 5.7800,
   350.0000, 7.6000, 26.6000, 350.0000, 5.0000, 17.5000),
  -- NF-e 91233: 150 MDF boards.
  (1106, 1004, 1, '2024-03-15 08:30:00', 3, 4, 150.0000, 12300.0000, 0.0000, 0.0000, 12300.0000, 0, 3, 3, 3,
   12300.0000, 18.0000, 2214.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 12300.0000, 1.6500, 202.9500,
   12300.0000, 7.6000, 934.8000, 0.0000, 0.0000, 0.0000),
  -- Model 01 7788: 40 kg of glue, ICMS paid before by substitution.
  (1107, 1005, 1, '2024-03-19 11:00:00', 4, 4, 40.0000, 900.0000, 0.0000, 0.0000, 900.0000, 9, 3, 3, 3,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 900.0000, 1.6500, 14.8500,
   900.0000, 7.6000, 68.4000, 0.0000, 0.0000, 0.0000),
  -- Items of the notes without movement and of those never read.
  (1108, 1006, 1, '2024-03-06 09:00:00', 2, 1, 1.0000, 900.0000, 0.0000, 0.0000, 900.0000, 0, 1, 0, 0,
   900.0000, 18.0000, 162.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (1109, 1007, 1, '2024-03-07 09:00:00', 2, 1, 1.0000, 1200.0000, 0.0000, 0.0000, 1200.0000, 0, 1, 0, 0,
   1200.0000, 18.0000, 216.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (1110, 1009, 1, '2024-03-20 17:00:00', 1, 1, 1.0000, 450.0000, 0.0000, 0.0000, 450.0000, 0, 1, 0, 0,
   450.0000, 18.0000, 81.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (1111, 1010, 1, '2024-03-21 17:00:00', 1, 1, 1.0000, 450.0000, 0.0000, 0.0000, 450.0000, 0, 1, 0, 0,
   450.0000, 18.0000, 81.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000);

-- NF-e 5001's complementary information, with the process and the collection
-- document it refers to. The cancelled note's link is never read. C111 takes
-- the process number from `numero`; Block E's E112 reads `numero_processo`
-- (and `numero` as a collection document): the row fills both with it.
INSERT INTO nota_inf_complementar (codigo, nota, inf_complementar) VALUES
  (1001, 1001, 100),
  (1006, 1006, 2);

INSERT INTO processo_ref_nota (codigo, nota, inf_complementar, numero, numero_processo, indicador,
                               resumo_processo, descricao_processo) VALUES
  (1001, 1001, 100, '1012345-67.2024.8.26.0053', '1012345-67.2024.8.26.0053', 2, 'Mandado de segurança',
   'Liminar que autoriza o recolhimento antecipado do ICMS da operação');

INSERT INTO doc_arrec_ref_nota (codigo, modelo, uf, numero, autenticacao, valor, vencimento, data_pagto) VALUES
  (1001, 0, 'SP', '2024.000.1234-5', 'A1B2C3D4E5', 540.0000, '2024-03-15', '2024-03-14');

INSERT INTO doc_fiscal_ref_nota (codigo, nota, inf_complementar, nota_ref) VALUES
  (1001, 1001, 100, 1001);

-- Titles: indicador 0 own, 1 third party; tipo 0 duplicata.
INSERT INTO fatura_nota (codigo, nota, indicador, tipo, descricao, numero, parcelas, valor_total) VALUES
  (1001, 1001, 0, 0, 'Duplicata mercantil', '5001', 3, 3000.0000),
  (1003, 1003, 0, 0, 'Duplicata mercantil', '350', 2, 2750.0000),
  (1004, 1004, 1, 0, 'Duplicata do fornecedor', '91233', 2, 12300.0000);

INSERT INTO vencimento_fatura_nota (codigo, fatura, parcela, vencimento, valor) VALUES
  (1001, 1001, '01', '2024-04-04', 1000.0000),
  (1002, 1001, '02', '2024-05-04', 1000.0000),
  (1003, 1001, '03', '2024-06-03', 1000.0000),
  (1004, 1003, '01', '2024-04-11', 1375.0000),
  (1005, 1003, '02', '2024-05-11', 1375.0000),
  (1006, 1004, '01', '2024-04-13', 6150.0000),
  (1007, 1004, '02', '2024-05-13', 6150.0000);

-- Observations of the purchases: link rows 1004 and 1005 point to the
-- observations 100 and 2, the codes that C195 and 0460 carry.
INSERT INTO nota_observacao (codigo, nota, observacao) VALUES
  (1004, 1004, 100),
  (1005, 1005, 2);
