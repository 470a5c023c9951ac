-- Block D of the demo month (March 2024, company 1): transport services and
-- communication services taken in by the factory. Codes of this file: 3000
-- on for participants, natures, texts, notes, their items and link rows
-- (other blocks' demo rows use other ranges).
--
-- What the file shows:
--   D100  the CT-e 4521 of Transportes Ribeirão (ERP type 4, model 57) for
--         the freight of raw material, issued on 29 February and taken in on
--         1 March; the ERP links it to two complementary-information texts,
--         and its D100 carries the first one (one D100 per document).
--         The CTRC 18832 (ERP type 12, model 08) taken in on 31 March at
--         23:10, the last evening of the month. The CTRC 18790, cancelled:
--         situation 02 with its identification only (no participant, dates or
--         amounts), no D190 although its item row stays; it has no
--         complementary information either.
--   D190  one per document: CFOP 1352, CST 000, 12 %; the sums equal the
--         document's amounts.
--   D195  the observation 3001 under the D100 of the CT-e.
--   D500  the March telecom bill of Paulista Telecomunicações (ERP type 8,
--         model 22) and the fleet tracking service of Rastrear Monitoramento
--         (ERP type 7, model 21).
--   D590  the telecom bill: telephone and broadband at 18 % (CST 000) and a
--         value-added service without ICMS (CST 041); the tracking service
--         at 18 %. The sums equal the documents' amounts.
-- Paper documents carry an empty protocol: the ERP keeps NULL only for
-- documents it never sent, and those are left out.

-- The two communication providers (CNPJs with correct check digits).
INSERT INTO cliente (codigo, empresa, tipo, razao, fantasia, cnpj, cpf, ins_estadual, registroprofissional, cep,
                     endereco, numero, complemento, bairro, cidade, fone1, fone2, email) VALUES
  (3001, 1, 0, 'Paulista Telecomunicações S.A.', 'Paulista Telecom', '02.718.493/0001-25', NULL, NULL, NULL,
   '01310-100', 'Avenida Paulista', 1106, '12º andar', NULL, 1, '(11) 3030-1000', NULL,
   'empresas@paulistatelecom.com.br'),
  (3002, 1, 0, 'Rastrear Monitoramento de Frotas Ltda', 'Rastrear', '19.473.628/0001-32', NULL, NULL, NULL,
   '09010-160', 'Rua Coronel Oliveira Lima', 420, NULL, NULL, 2, '(11) 4433-2200', NULL,
   'atendimento@rastrear.com.br');

INSERT INTO natureza (codigo, cod, descricao) VALUES
  (3001, '1352', 'Aquisição de serviço de transporte por estabelecimento industrial');

INSERT INTO inf_complementar_nota (codigo, descricao) VALUES
  (3001, 'Frete de matéria-prima contratado pelo destinatário'),
  (3002, 'ICMS destacado no conhecimento: crédito apropriado pelo tomador do serviço'),
  (3003, 'Serviço de comunicação utilizado na unidade fabril');

INSERT INTO observacao_nota (codigo, descricao) VALUES
  (3001, 'Crédito de ICMS sobre frete de insumo industrial (RICMS/SP, art. 66)');

-- Transport documents taken in (saidaentrada 'E', third party).
-- freteporconta 2: freight paid by the recipient, IND_FRT 1.
INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente,
                  natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada,
                  condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro,
                  valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, totalipi,
                  totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido) VALUES
  (3001, 1, 4, 'E', 1, 'N', 1, '135240000456789', 5, 3001, 3001, '1', NULL, NULL, 4521,
   '35240208512674000187570010000045211283504174', '2024-02-29', '2024-03-01 08:15:00', 2, NULL,
   850.0000, 850.0000, 0.0000, 2, 0.0000, 0.0000, 850.0000, 102.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (3002, 1, 12, 'E', 1, 'N', 1, '', 5, 3001, 3001, '1', NULL, NULL, 18832,
   NULL, '2024-03-31', '2024-03-31 23:10:00', 2, NULL,
   420.0000, 420.0000, 0.0000, 2, 0.0000, 0.0000, 420.0000, 50.4000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (3003, 1, 12, 'E', 1, 'C', 1, '', 5, 3001, 3001, '1', NULL, NULL, 18790,
   NULL, '2024-03-12', '2024-03-12 16:40:00', 2, NULL,
   0.0000, 0.0000, 0.0000, 2, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL);

-- Communication documents taken in.
INSERT INTO nota (codigo, empresa, tipo, saidaentrada, proprioterceiro, status, tipoenvio, nfe_protocolo, cliente,
                  natureza, cfop, serie, subserie, nota, numero, chave_nfe, dataemissao, datasaidaentrada,
                  condicao, movimento, total, totalservico, valordesconto, freteporconta, valorseguro,
                  valordespesas, basecalculoicms, valoricms, baseicmssubstituicao, valoricmssubstituicao, totalipi,
                  totalpis, totalcofins, transportadora, placa, quantidade, pesobruto, pesoliquido) VALUES
  (3101, 1, 8, 'E', 1, 'N', 1, '', 3001, 8, 8, 'U', NULL, NULL, 775421,
   NULL, '2024-03-05', '2024-03-06 09:00:00', 2, NULL,
   519.7000, 519.7000, 0.0000, NULL, 0.0000, 0.0000, 489.8000, 88.1600, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL),
  (3102, 1, 7, 'E', 1, 'N', 1, '', 3002, 8, 8, '1', NULL, NULL, 3310,
   NULL, '2024-03-20', '2024-03-21 14:00:00', 2, NULL,
   159.0000, 159.0000, 0.0000, NULL, 0.0000, 0.0000, 159.0000, 28.6200, 0.0000, 0.0000, 0.0000,
   0.0000, 0.0000, NULL, NULL, NULL, NULL, NULL);

-- Items (situa_tribut: ICMS situation number, 0 = 000, 3 = 041).
INSERT INTO items_nota (codigo, cod_nota, item, data, produto, natureza, quantidade, total, desconto, reducao,
                        valorcontabil, situa_tribut, baseicms, icms, valoricms) VALUES
  (3001, 3001, 1, '2024-03-01 08:15:00', NULL, 3001, 1.0000, 850.0000, 0.0000, 0.0000, 850.0000, 0,
   850.0000, 12.0000, 102.0000),
  (3002, 3002, 1, '2024-03-31 23:10:00', NULL, 3001, 1.0000, 420.0000, 0.0000, 0.0000, 420.0000, 0,
   420.0000, 12.0000, 50.4000),
  (3003, 3003, 1, '2024-03-12 16:40:00', NULL, 3001, 1.0000, 380.0000, 0.0000, 0.0000, 380.0000, 0,
   380.0000, 12.0000, 45.6000),
  (3101, 3101, 1, '2024-03-06 09:00:00', NULL, 8, 1.0000, 189.9000, 0.0000, 0.0000, 189.9000, 0,
   189.9000, 18.0000, 34.1800),
  (3102, 3101, 2, '2024-03-06 09:00:00', NULL, 8, 1.0000, 299.9000, 0.0000, 0.0000, 299.9000, 0,
   299.9000, 18.0000, 53.9800),
  (3103, 3101, 3, '2024-03-06 09:00:00', NULL, 8, 1.0000, 29.9000, 0.0000, 0.0000, 29.9000, 3,
   0.0000, 0.0000, 0.0000),
  (3104, 3102, 1, '2024-03-21 14:00:00', NULL, 8, 1.0000, 159.0000, 0.0000, 0.0000, 159.0000, 0,
   159.0000, 18.0000, 28.6200);

-- Complementary-information links: the CT-e has two (the text 3002 is not
-- written: only the first link reaches the D100), the cancelled CTRC none.
INSERT INTO nota_inf_complementar (codigo, nota, inf_complementar) VALUES
  (3001, 3001, 3001),
  (3002, 3001, 3002),
  (3003, 3002, 3001),
  (3005, 3101, 3003),
  (3006, 3102, 3003);

INSERT INTO nota_observacao (codigo, nota, observacao) VALUES
  (3001, 3001, 3001);
