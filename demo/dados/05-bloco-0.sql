-- Block 0 of the demo company: what demo-data.sql does not show yet.
--
-- demo-data.sql already holds the company with its accountant (cliente 1,
-- with a CPF), participants with a CNPJ (2, 3, 5) and without one (4, with a
-- CPF), the units, the items, the complementary-information and observation
-- texts. This file adds a participant abroad, registration changes of a
-- participant and a description change of an item. Codes from 100 on, so
-- that the registry rows of demo-data.sql can grow below them.
--
-- Block 0 lists a participant, unit, item, text or observation only when a
-- document of the month names it: until the document blocks are extracted,
-- the demo file shows 0000, 0005 and 0100 filled and no 0150, 0190, 0200,
-- 0450 or 0460.
--
-- The demo run (industrial activity, from 2020 on) lists one error on
-- purpose: 0002's classification of the industrial establishment, which the
-- ERP does not keep and the extraction never fills.

-- A municipality outside Brazil as the ERP keeps it: IBGE's code for abroad.
INSERT INTO cidade (codigo, nome, uf, sigla) VALUES
  (100, 'Exterior', 'EX', '9999999');

-- A supplier abroad: no CNPJ, no CPF, no state registration; the address
-- carries the city and the country. The ERP keeps no country code, so its
-- 0150 carries COD_PAIS 01058 and COD_MUN 9999999.
INSERT INTO cliente (codigo, empresa, tipo, razao, fantasia, cnpj, cpf, ins_estadual, registroprofissional, cep,
                     endereco, numero, complemento, bairro, cidade, fone1, fone2, email) VALUES
  (100, 1, 0, 'Maderas del Sur S.A.', 'Maderas del Sur', NULL, NULL, NULL, NULL, NULL,
   'Avenida Costanera 1450, Montevideo, Uruguai', 1450, NULL, NULL, 100, '+598 2 915 0000', NULL,
   'ventas@maderasdelsur.com.uy');

-- Registration changes of the customer Comercial Araçá (cliente 2). March's
-- change of address (field 10) and of name (field 03) give 0175 lines; the
-- change of its state registration (field 07) is never reported, and the
-- change of February lies outside the demo month.
INSERT INTO cliente_alteracoes (codigo, cliente, data_alteracao, numero_campo, valor_anterior) VALUES
  (100, 2, '2024-02-20 10:15:00', '12', 'Sala 3'),
  (101, 2, '2024-03-12 14:20:00', '10', 'Rua das Palmeiras'),
  (102, 2, '2024-03-12 14:20:00', '03', 'Comercial Araçá Ltda ME'),
  (103, 2, '2024-03-18 09:00:00', '07', '790123450016');

-- Description changes of items. The chair (produto 1) was sold under its old
-- name during the first half of March: the latest change inside the month
-- gives its 0205. The meeting table's change (produto 2) began in February
-- and gives none.
INSERT INTO produto_alteracoes (codigo, produto, nome_anterior, data_inicial, data_final, codigo_anterior) VALUES
  (100, 1, 'Cadeira giratória executiva', '2024-03-01', '2024-03-07', NULL),
  (101, 1, 'Cadeira giratória com braços', '2024-03-08', '2024-03-14', 'CAD-01'),
  (102, 2, 'Mesa de reunião oval', '2024-02-15', '2024-03-05', NULL);
