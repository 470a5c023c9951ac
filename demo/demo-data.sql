-- Demo ERP: one company in São Paulo/SP with its accountant and the registry
-- tables that the documents of the blocks refer to. Documents, items and
-- assessments are added per block after the registry rows below; keep codes
-- below 100 for the registry and use codes from 100 on for document rows.
--
-- This file is UTF-8 and loaded through a utf8mb4 connection; the server
-- stores the texts in the latin1 columns of the ERP, and the program reads
-- them back as UTF-8 ("São Paulo", "Indústria" show the round trip).
--
-- Registration numbers carry correct check digits:
--   company      CNPJ 47.321.865/0001-13, IE (SP) 145.923.075.120
--   accountant   CPF 274.859.163-19
--   carrier      CNPJ 08.512.674/0001-87
--   customer     CNPJ 31.987.452/0001-32, IE (SP) 790.123.450.105
--   supplier     CNPJ 60.543.129/0001-78
--   consumer     CPF 398.127.405-97

-- Municipalities (sigla = IBGE code).
INSERT INTO cidade (codigo, nome, uf, sigla) VALUES
  (1, 'São Paulo', 'SP', '3550308'),
  (2, 'Santo André', 'SP', '3547809'),
  (3, 'São Bernardo do Campo', 'SP', '3548708'),
  (4, 'Sorocaba', 'SP', '3552205'),
  (5, 'Brasília', 'DF', '5300108'),
  (6, 'Rio de Janeiro', 'RJ', '3304557');

INSERT INTO bairro (codigo, empresa, nome, cidade) VALUES
  (1, 1, 'Ipiranga', 1),
  (2, 1, 'Vila Mariana', 1),
  (3, 1, 'Centro', 2),
  (4, 1, 'Jardim do Mar', 3);

-- The company; its accountant is cliente 1.
INSERT INTO empresa (codigo, nome, razao, fantasia, cnpj, cpf, ie, im, suframa, fone, cep, rua, numero,
                     complemento, bairro, cidade, email, codigo_contador, caminho_spedfiscal, regiao,
                     contato, endereco, fone1, fone2, fax) VALUES
  (1, 'Móveis Ipiranga', 'Indústria de Móveis Ipiranga Ltda', 'Móveis Ipiranga', '47.321.865/0001-13', NULL,
   '145.923.075.120', '3.456.789-0', NULL, '(11) 2063-4410', '04203-001', 'Rua Bom Pastor', 1500,
   'Galpão 2', 1, 1, 'fiscal@moveisipiranga.com.br', 1,
   'C:\\Arquivos de Programas\\Programas SPED\\Fiscal\\SpedEFD.exe', 1,
   'Conceição Araújo', 'Rua Bom Pastor, 1500', '1120634410', '1120634411', '1120634412');

INSERT INTO parametros (empresa, condicao, cartao_avista) VALUES (1, 1, 3);

INSERT INTO condicao (codigo, descricao) VALUES
  (1, 'À vista'),
  (2, '30 dias'),
  (3, '30/60/90 dias');

-- Participants: the accountant, a customer, a supplier, a consumer and the
-- carrier's own registration.
INSERT INTO cliente (codigo, empresa, tipo, razao, fantasia, cnpj, cpf, ins_estadual, registroprofissional, cep,
                     endereco, numero, complemento, bairro, cidade, fone1, fone2, email) VALUES
  (1, 1, 1, 'José Antônio Conceição', 'Escritório Contábil Conceição', '', '274.859.163-19', NULL,
   '1SP234567', '04117-091', 'Rua Domingos de Morais', 2187, 'Sala 34', 2, 1, '(11) 5549-2200',
   '(11) 5549-2201', 'contato@contabilconceicao.com.br'),
  (2, 1, 0, 'Comercial Araçá de Móveis Ltda', 'Araçá Móveis', '31.987.452/0001-32', NULL, '790.123.450.105',
   NULL, '09015-000', 'Avenida Industrial', 980, NULL, 3, 2, '(11) 4427-1000', NULL, 'compras@araca.com.br'),
  (3, 1, 0, 'Madeireira Paraná do Sul S.A.', 'Madeireira Paraná', '60.543.129/0001-78', NULL, NULL, NULL,
   '09750-000', 'Rua Marechal Deodoro', 0, NULL, 4, 3, '(11) 4332-7000', NULL, NULL),
  (4, 1, 1, 'Márcia Gonçalves', NULL, NULL, '398.127.405-97', NULL, NULL, '04208-000', 'Rua Silva Bueno', 45,
   'Apto 12', 1, 1, '(11) 98877-6655', NULL, NULL),
  (5, 1, 0, 'Transportes Ribeirão Ltda', 'Ribeirão Cargas', '08.512.674/0001-87', NULL, NULL, NULL,
   '18035-000', 'Avenida São Paulo', 300, NULL, NULL, 4, '(15) 3232-1000', NULL, NULL);

INSERT INTO transportadora (codigo, cliente, nome) VALUES (1, 5, 'Transportes Ribeirão Ltda');

INSERT INTO unidade (codigo, descricao) VALUES
  ('UN', 'Unidade'),
  ('PC', 'Peça'),
  ('KG', 'Quilograma'),
  ('M3', 'Metro cúbico'),
  ('CX', 'Caixa');

-- CFOPs.
INSERT INTO natureza (codigo, cod, descricao) VALUES
  (1, '5101', 'Venda de produção do estabelecimento'),
  (2, '5102', 'Venda de mercadoria adquirida de terceiros'),
  (3, '6101', 'Venda de produção do estabelecimento (fora do estado)'),
  (4, '1101', 'Compra para industrialização'),
  (5, '1102', 'Compra para comercialização'),
  (6, '5405', 'Venda de mercadoria com substituição tributária'),
  (7, '1353', 'Aquisição de serviço de transporte'),
  (8, '1303', 'Aquisição de serviço de comunicação'),
  (9, '5933', 'Prestação de serviço tributado pelo ISSQN');

-- Tax situation codes by kind; indice is the ERP's number of the code.
INSERT INTO situacaotributaria (codigo, tipo, indice, cod, descricao) VALUES
  (1, 'ICMS', 0, '000', 'Tributada integralmente'),
  (2, 'ICMS', 1, '010', 'Tributada e com cobrança do ICMS por substituição tributária'),
  (3, 'ICMS', 2, '040', 'Isenta'),
  (4, 'ICMS', 3, '041', 'Não tributada'),
  (5, 'ICMS', 4, '020', 'Com redução de base de cálculo'),
  (6, 'ICMS', 5, '051', 'Diferimento'),
  (7, 'ICMS', 6, '030', 'Isenta ou não tributada e com cobrança do ICMS por substituição tributária'),
  (8, 'ICMS', 7, '050', 'Suspensão'),
  (9, 'ICMS', 9, '060', 'ICMS cobrado anteriormente por substituição tributária'),
  (10, 'ICMS', 10, '090', 'Outras'),
  (11, 'IPI', 0, '50', 'Saída tributada'),
  (12, 'IPI', 1, '99', 'Outras saídas'),
  (13, 'IPI', 2, '00', 'Entrada com recuperação de crédito'),
  (14, 'IPI', 3, '49', 'Outras entradas'),
  (15, 'PIS', 0, '01', 'Operação tributável com alíquota básica'),
  (16, 'PIS', 1, '06', 'Operação tributável a alíquota zero'),
  (17, 'PIS', 2, '49', 'Outras operações de saída'),
  (18, 'PIS', 3, '50', 'Operação com direito a crédito'),
  (19, 'PIS', 4, '99', 'Outras operações'),
  (20, 'COFINS', 0, '01', 'Operação tributável com alíquota básica'),
  (21, 'COFINS', 1, '06', 'Operação tributável a alíquota zero'),
  (22, 'COFINS', 2, '49', 'Outras operações de saída'),
  (23, 'COFINS', 3, '50', 'Operação com direito a crédito'),
  (24, 'COFINS', 4, '99', 'Outras operações');

INSERT INTO produto (codigo, nome, cod_barra, unidade, tipoitemspeed, cod_mercosul, genero, servicosped, icms,
                     servico, situa_tribut, natur_saida) VALUES
  (1, 'Cadeira de escritório giratória', '7898765430012', 'UN', 4, '94013000', '94', NULL, 18.0000, 'N', 0, 1),
  (2, 'Mesa de reunião em madeira maciça', '7898765430029', 'UN', 4, '94033000', '94', NULL, 18.0000, 'N', 0,
   1),
  (3, 'Chapa de MDF 18 mm', NULL, 'PC', 1, '44111400', '44', NULL, 18.0000, 'N', 0, NULL),
  (4, 'Cola de contato para madeira', NULL, 'KG', 2, '35069190', '35', NULL, 18.0000, 'N', 9, 6),
  (5, 'Montagem de móveis', NULL, 'UN', 9, NULL, '00', '14.06', 0.0000, 'S', 3, 9);

INSERT INTO inf_complementar_nota (codigo, descricao) VALUES
  (1, 'Documento emitido por ME ou EPP optante pelo Simples Nacional: não gera direito a crédito fiscal de IPI'),
  (2, 'Mercadoria destinada a uso e consumo do destinatário');

INSERT INTO observacao_nota (codigo, descricao) VALUES
  (1, 'Devolução parcial referente à nota fiscal nº 1234'),
  (2, 'Operação sujeita à substituição tributária conforme o RICMS/SP');

INSERT INTO cartao (codigo, tipo, nome) VALUES
  (1, 'C', 'Administradora de Cartões Crédito Fácil'),
  (2, 'D', 'Administradora de Cartões Débito Já');
