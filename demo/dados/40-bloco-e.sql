-- Block E of the demo month (March 2024, company 1): the ERP's ICMS and IPI
-- assessments, and the two NF-e with IPI that the IPI assessment sums up.
-- Codes of this file: 100 on for exerciciofiscal, 4000 on for notes, their
-- items and process references (other blocks' demo notes use other ranges).
--
-- What the file shows:
--   E110  the ERP's March assessment, which agrees with the month's
--         documents: debits 3238,20 (the ICMS of the exits' C190, C390 and
--         C490) + other debits 150,00 = 3388,20; credits 4436,18 (the ICMS of
--         the entries' C190, C590, D190 and D590) + reversal of debits 40,00 +
--         credit balance of February 200,00 = 4676,18; balance 0,00, credit
--         carried forward 1287,98. Nothing to pay, so no E116 is due.
--   E111  the two non-zero adjustments: other debits (SP009999, 150,00) and
--         reversal of debits (SP039999, 40,00).
--   E112  the two process references of the month's notes, under each E111.
--   E113  every item of the month's notes with its ICMS, under each E111.
--   E510  per item CFOP and IPI situation: the sale (5101, CST 50) and the
--         purchase of raw material (1101, CST 00).
--   E520  debits 810,00 - credits 425,00 = 385,00 of IPI to pay.

-- February closed with a credit balance of 200,00 (not in the demo file; the
-- March row carries it as saldocredoranterior).
INSERT INTO exerciciofiscal (codigo, empresa, ano, mes, totaldebito, ajustedebito, totalajustedebito,
                             estornocredito, totalcredito, ajustecredito, totalajustecredito, estornodebito,
                             saldocredoranterior, saldodevedorapurado, totaldeducoes, totalicmsrecolher,
                             saldocredortransp, totalextraapuracao, VL_SD_ANT_IPI, VL_DEB_IPI, VL_CRED_IPI,
                             VL_OD_IPI, VL_OC_IPI, VL_SC_IPI, VL_SD_IPI) VALUES
  (100, 1, 2024, 2, 1200.0000, 0.0000, 0.0000, 0.0000, 1400.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, 0.0000, 0.0000, 200.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000),
  (101, 1, 2024, 3, 3238.2000, 0.0000, 150.0000, 0.0000, 4436.1800, 0.0000, 0.0000, 40.0000,
   200.0000, 0.0000, 0.0000, 0.0000, 1287.9800, 0.0000, 0.0000, 810.0000, 425.0000, 0.0000, 0.0000, 0.0000,
   385.0000);

-- Sale of own production to Araçá Móveis (NF-e 4001, series 1) and purchase of
-- MDF from Madeireira Paraná (its NF-e 87215, series 2), both authorised.
-- status 'N' is a normal note (the ERP marks C, I and D only).
INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente,
                  natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada,
                  condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro,
                  valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, totalipi,
                  totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido) VALUES
  (4001, 1, 2, 'S', 0, 'N', 1, '135240000123456', 2, 1, 1, '1', NULL, 4001, NULL,
   '35240347321865000113550010000040011400100010', '2024-03-12', '2024-03-12 14:30:00', 2, NULL,
   8910.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 8100.0000, 1458.0000, 0.0000, 0.0000, 810.0000,
   133.6500, 615.6000, 1, 'FRT1A23', 12, 420.0000, 395.0000),
  (4002, 1, 2, 'E', 1, 'N', 1, '135240000654321', 3, 4, 4, '2', NULL, 87215, NULL,
   '35240360543129000178550020000872151872150037', '2024-03-15', '2024-03-18 09:10:00', 2, NULL,
   8925.0000, 0.0000, 0.0000, 1, 0.0000, 0.0000, 8500.0000, 1530.0000, 0.0000, 0.0000, 425.0000,
   140.2500, 646.0000, NULL, NULL, 100, 2100.0000, 2080.0000);

-- Items: ICMS 18 %, IPI 10 % on the furniture and 5 % on the MDF; the
-- accounting value includes the IPI.
INSERT INTO items_nota (codigo, cod_nota, item, data, produto, natureza, quantidade, total, desconto, reducao,
                        valorcontabil, situa_tribut, situa_tribut_ipi, situa_tribut_pis, situa_tribut_cofins,
                        baseicms, icms, valoricms, baseicmsst, icmsst, valoricmsst, ipi, valoripi, basepis, pis,
                        valorpis, basecofins, cofins, valorcofins, baseiss, iss, valoriss) VALUES
  (4011, 4001, 1, '2024-03-12 14:30:00', 1, 1, 10.0000, 4500.0000, 0.0000, 0.0000, 4950.0000, 0, 0, 0, 0,
   4500.0000, 18.0000, 810.0000, 0.0000, 0.0000, 0.0000, 10.0000, 450.0000, 4500.0000, 1.6500, 74.2500,
   4500.0000, 7.6000, 342.0000, 0.0000, 0.0000, 0.0000),
  (4012, 4001, 2, '2024-03-12 14:30:00', 2, 1, 2.0000, 3600.0000, 0.0000, 0.0000, 3960.0000, 0, 0, 0, 0,
   3600.0000, 18.0000, 648.0000, 0.0000, 0.0000, 0.0000, 10.0000, 360.0000, 3600.0000, 1.6500, 59.4000,
   3600.0000, 7.6000, 273.6000, 0.0000, 0.0000, 0.0000),
  (4021, 4002, 1, '2024-03-18 09:10:00', 3, 4, 100.0000, 8500.0000, 0.0000, 0.0000, 8925.0000, 0, 2, 3, 3,
   8500.0000, 18.0000, 1530.0000, 0.0000, 0.0000, 0.0000, 5.0000, 425.0000, 8500.0000, 1.6500, 140.2500,
   8500.0000, 7.6000, 646.0000, 0.0000, 0.0000, 0.0000);

-- Process references of the month's notes: a state court injunction and a
-- special regime of the state tax office with its collection document.
INSERT INTO processo_ref_nota (codigo, nota, inf_complementar, numero, numero_processo, indicador,
                               resumo_processo, descricao_processo) VALUES
  (4001, 4001, NULL, NULL, '0012345-67.2023.8.26.0053', 2, 'Mandado de segurança',
   'Liminar que autoriza o débito adicional de ICMS em discussão judicial'),
  (4002, 4002, NULL, 'DA-2024/000315', '1000.123456/2024', 0, 'Regime especial SEFAZ/SP',
   'Estorno de débito autorizado no regime especial 1000.123456/2024');
