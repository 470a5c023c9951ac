-- ERP schema of the Zuzadav ORUZ database, as far as the EFD ICMS/IPI
-- generation reads it (the block extractors, the company parameters window and
-- the K200/K280 editors). Texts are kept in latin1, the ERP's own single-byte
-- character set; the program's connection reads them as UTF-8 and the server
-- converts. Money is DECIMAL(15,4), rates DECIMAL(7,4), quantities
-- DECIMAL(15,4) (K200/K280 quantities are DOUBLE, as the editors keep them).
-- Document dates are DATE, except where the ERP keeps the moment of an event
-- (an invoice's exit/entry, an item's launch, a registration change): DATETIME.
--
-- No foreign keys: the ERP keeps its references by convention only, and the
-- extractors rely on LEFT JOINs for rows that point nowhere.
--
-- Loaded by scripts/mariadb into oruz_demo and oruz_test. Single-quoted
-- literals only: the server's global sql_mode has ANSI_QUOTES.

SET default_storage_engine = InnoDB;

-- Registry tables -----------------------------------------------------------

CREATE TABLE cidade (
  codigo      INT NOT NULL AUTO_INCREMENT,
  nome        VARCHAR(100) NULL,
  uf          CHAR(2) NULL,
  sigla       VARCHAR(7) NULL COMMENT 'municipality code of IBGE, as text',
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE bairro (
  codigo      INT NOT NULL AUTO_INCREMENT,
  empresa     INT NULL,
  nome        VARCHAR(100) NULL,
  cidade      INT NULL,
  PRIMARY KEY (codigo),
  KEY bairro_empresa (empresa, nome)
) DEFAULT CHARSET = latin1;

CREATE TABLE empresa (
  codigo              INT NOT NULL AUTO_INCREMENT,
  nome                VARCHAR(50) NULL,
  razao               VARCHAR(200) NULL,
  fantasia            VARCHAR(200) NULL,
  cnpj                VARCHAR(20) NULL,
  cpf                 VARCHAR(20) NULL,
  ie                  VARCHAR(20) NULL,
  im                  VARCHAR(20) NULL,
  suframa             VARCHAR(20) NULL,
  fone                VARCHAR(20) NULL,
  cep                 VARCHAR(9) NULL,
  rua                 VARCHAR(200) NULL,
  numero              INT NULL,
  complemento         VARCHAR(200) NULL,
  bairro              INT NULL,
  cidade              INT NULL,
  email               VARCHAR(100) NULL,
  codigo_contador     INT NULL COMMENT 'cliente.codigo of the accountant',
  caminho_spedfiscal  VARCHAR(255) NULL COMMENT 'install path of the validation program',
  regiao              INT NULL,
  contato             VARCHAR(30) NULL,
  endereco            VARCHAR(100) NULL,
  fone1               VARCHAR(12) NULL,
  fone2               VARCHAR(12) NULL,
  fax                 VARCHAR(12) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

-- Customers, suppliers, carriers' participants and the accountant.
CREATE TABLE cliente (
  codigo                INT NOT NULL AUTO_INCREMENT,
  empresa               INT NULL,
  tipo                  INT NULL COMMENT '0 legal entity (CNPJ), 1 person (CPF)',
  razao                 VARCHAR(200) NULL,
  fantasia              VARCHAR(200) NULL,
  cnpj                  VARCHAR(20) NULL,
  cpf                   VARCHAR(20) NULL,
  ins_estadual          VARCHAR(20) NULL,
  registroprofissional  VARCHAR(20) NULL COMMENT 'CRC of an accountant',
  cep                   VARCHAR(9) NULL,
  endereco              VARCHAR(200) NULL,
  numero                INT NULL,
  complemento           VARCHAR(200) NULL,
  bairro                INT NULL,
  cidade                INT NULL,
  fone1                 VARCHAR(20) NULL,
  fone2                 VARCHAR(20) NULL,
  email                 VARCHAR(100) NULL,
  PRIMARY KEY (codigo),
  KEY cliente_empresa (empresa)
) DEFAULT CHARSET = latin1;

CREATE TABLE cliente_alteracoes (
  codigo          INT NOT NULL AUTO_INCREMENT,
  cliente         INT NOT NULL,
  data_alteracao  DATETIME NULL,
  numero_campo    CHAR(2) NULL COMMENT 'field number of register 0150',
  valor_anterior  VARCHAR(255) NULL,
  PRIMARY KEY (codigo),
  KEY cliente_alteracoes_cliente (cliente, data_alteracao)
) DEFAULT CHARSET = latin1;

CREATE TABLE unidade (
  codigo      VARCHAR(6) NOT NULL,
  descricao   VARCHAR(100) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE produto (
  codigo          INT NOT NULL AUTO_INCREMENT,
  nome            VARCHAR(250) NULL,
  cod_barra       VARCHAR(20) NULL,
  unidade         VARCHAR(6) NULL,
  tipoitemspeed   INT NULL COMMENT 'TIPO_ITEM of register 0200',
  cod_mercosul    VARCHAR(8) NULL COMMENT 'NCM',
  genero          VARCHAR(2) NULL,
  servicosped     VARCHAR(5) NULL COMMENT 'service code of LC 116/2003',
  icms            DECIMAL(7,4) NULL COMMENT 'ICMS rate',
  servico         CHAR(1) NULL COMMENT 'S for a service',
  situa_tribut    INT NULL COMMENT 'situacaotributaria.indice (ICMS)',
  natur_saida     INT NULL COMMENT 'natureza.codigo for sales',
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE produto_alteracoes (
  codigo           INT NOT NULL AUTO_INCREMENT,
  produto          INT NOT NULL,
  nome_anterior    VARCHAR(250) NULL,
  data_inicial     DATE NULL,
  data_final       DATE NULL,
  codigo_anterior  VARCHAR(60) NULL,
  PRIMARY KEY (codigo),
  KEY produto_alteracoes_produto (produto, data_inicial)
) DEFAULT CHARSET = latin1;

-- Operation natures: cod is the CFOP.
CREATE TABLE natureza (
  codigo      INT NOT NULL AUTO_INCREMENT,
  cod         VARCHAR(4) NULL,
  descricao   VARCHAR(200) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

-- Tax situation codes; tipo is ICMS, IPI, PIS or COFINS and indice the ERP's
-- number of the code within its kind.
CREATE TABLE situacaotributaria (
  codigo      INT NOT NULL AUTO_INCREMENT,
  tipo        VARCHAR(6) NOT NULL,
  indice      INT NOT NULL,
  cod         VARCHAR(3) NULL,
  descricao   VARCHAR(200) NULL,
  PRIMARY KEY (codigo),
  UNIQUE KEY situacaotributaria_tipo_indice (tipo, indice)
) DEFAULT CHARSET = latin1;

CREATE TABLE parametros (
  empresa        INT NOT NULL,
  condicao       INT NULL COMMENT 'condicao.codigo of cash sales',
  cartao_avista  INT NULL COMMENT 'pedido.forma_pagto of card sales',
  PRIMARY KEY (empresa)
) DEFAULT CHARSET = latin1;

CREATE TABLE condicao (
  codigo      INT NOT NULL AUTO_INCREMENT,
  descricao   VARCHAR(100) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE transportadora (
  codigo      INT NOT NULL AUTO_INCREMENT,
  cliente     INT NULL COMMENT 'the carrier as participant',
  nome        VARCHAR(200) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE inf_complementar_nota (
  codigo      INT NOT NULL AUTO_INCREMENT,
  descricao   VARCHAR(255) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE observacao_nota (
  codigo      INT NOT NULL AUTO_INCREMENT,
  descricao   VARCHAR(255) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

-- Documents -----------------------------------------------------------------

-- Every fiscal document: invoices (tipo 2 NF-e, 3 model 01, 4 NFC-e),
-- consumer notes (0), utility bills (6, 7, 9, 10), transport and
-- communication documents (4, 7, 8, 12 to 18); see the ERP model numbers.
CREATE TABLE nota (
  codigo                  INT NOT NULL AUTO_INCREMENT,
  empresa                 INT NOT NULL,
  tipo                    INT NULL COMMENT 'ERP document model number',
  saidaentrada            CHAR(1) NULL COMMENT 'S exit, E entry',
  proprioterceiro         INT NULL COMMENT '0 own emission, 1 third party',
  status                  CHAR(1) NULL COMMENT 'C cancelled, I number voided, D denied',
  tipoenvio               INT NULL COMMENT 'situation of the document',
  nfe_protocolo           VARCHAR(30) NULL COMMENT 'authorisation protocol or CONTINGENCIA',
  cliente                 INT NULL,
  natureza                INT NULL,
  cfop                    INT NULL COMMENT 'natureza.codigo',
  serie                   VARCHAR(3) NULL,
  subserie                VARCHAR(3) NULL,
  nota                    INT NULL COMMENT 'document number',
  numero                  INT NULL COMMENT 'document number of transport and communication documents',
  chave_nfe               VARCHAR(44) NULL,
  dataemissao             DATE NULL,
  datasaidaentrada        DATETIME NULL,
  condicao                INT NULL,
  movimento               INT NULL COMMENT 'pedido.codigo of the sale',
  total                   DECIMAL(15,4) NULL,
  totalservico            DECIMAL(15,4) NULL,
  valordesconto           DECIMAL(15,4) NULL,
  freteporconta           INT NULL,
  valorseguro             DECIMAL(15,4) NULL,
  valordespesas           DECIMAL(15,4) NULL,
  basecalculoicms         DECIMAL(15,4) NULL,
  valoricms               DECIMAL(15,4) NULL,
  baseicmssubstituicao    DECIMAL(15,4) NULL,
  valoricmssubstituicao   DECIMAL(15,4) NULL,
  totalipi                DECIMAL(15,4) NULL,
  totalpis                DECIMAL(15,4) NULL,
  totalcofins             DECIMAL(15,4) NULL,
  transportadora          INT NULL,
  placa                   VARCHAR(8) NULL,
  quantidade              INT NULL COMMENT 'volumes carried',
  pesobruto               DECIMAL(15,4) NULL,
  pesoliquido             DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY nota_empresa_emissao (empresa, dataemissao),
  KEY nota_empresa_saidaentrada (empresa, datasaidaentrada),
  KEY nota_emissao_serie (dataemissao, serie, subserie)
) DEFAULT CHARSET = latin1;

CREATE TABLE items_nota (
  codigo                INT NOT NULL AUTO_INCREMENT,
  cod_nota              INT NOT NULL,
  item                  INT NULL,
  data                  DATETIME NULL,
  produto               INT NULL,
  natureza              INT NULL,
  quantidade            DECIMAL(15,4) NULL,
  total                 DECIMAL(15,4) NULL,
  desconto              DECIMAL(15,4) NULL,
  reducao               DECIMAL(15,4) NULL,
  valorcontabil         DECIMAL(15,4) NULL,
  situa_tribut          INT NULL,
  situa_tribut_ipi      INT NULL,
  situa_tribut_pis      INT NULL,
  situa_tribut_cofins   INT NULL,
  baseicms              DECIMAL(15,4) NULL,
  icms                  DECIMAL(7,4) NULL,
  valoricms             DECIMAL(15,4) NULL,
  baseicmsst            DECIMAL(15,4) NULL,
  icmsst                DECIMAL(7,4) NULL,
  valoricmsst           DECIMAL(15,4) NULL,
  ipi                   DECIMAL(7,4) NULL,
  valoripi              DECIMAL(15,4) NULL,
  basepis               DECIMAL(15,4) NULL,
  pis                   DECIMAL(7,4) NULL,
  valorpis              DECIMAL(15,4) NULL,
  basecofins            DECIMAL(15,4) NULL,
  cofins                DECIMAL(7,4) NULL,
  valorcofins           DECIMAL(15,4) NULL,
  baseiss               DECIMAL(15,4) NULL,
  iss                   DECIMAL(7,4) NULL,
  valoriss              DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY items_nota_cod_nota (cod_nota, data, item)
) DEFAULT CHARSET = latin1;

CREATE TABLE nota_inf_complementar (
  codigo            INT NOT NULL AUTO_INCREMENT,
  nota              INT NOT NULL,
  inf_complementar  INT NULL,
  PRIMARY KEY (codigo),
  KEY nota_inf_complementar_nota (nota)
) DEFAULT CHARSET = latin1;

CREATE TABLE nota_observacao (
  codigo      INT NOT NULL AUTO_INCREMENT,
  nota        INT NOT NULL,
  observacao  INT NULL,
  PRIMARY KEY (codigo),
  KEY nota_observacao_nota (nota)
) DEFAULT CHARSET = latin1;

-- Processes referred to by a document (C111, E112).
CREATE TABLE processo_ref_nota (
  codigo              INT NOT NULL AUTO_INCREMENT,
  nota                INT NOT NULL,
  inf_complementar    INT NULL,
  numero              VARCHAR(60) NULL,
  numero_processo     VARCHAR(60) NULL,
  indicador           INT NULL COMMENT 'origin of the process',
  resumo_processo     VARCHAR(255) NULL,
  descricao_processo  TEXT NULL,
  PRIMARY KEY (codigo),
  KEY processo_ref_nota_nota (nota, inf_complementar)
) DEFAULT CHARSET = latin1;

-- Collection documents (C112) referred to by a document.
CREATE TABLE doc_arrec_ref_nota (
  codigo        INT NOT NULL AUTO_INCREMENT,
  modelo        INT NULL COMMENT '0 state collection document, 1 GNRE',
  uf            CHAR(2) NULL,
  numero        VARCHAR(60) NULL,
  autenticacao  VARCHAR(60) NULL,
  valor         DECIMAL(15,4) NULL,
  vencimento    DATE NULL,
  data_pagto    DATE NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

CREATE TABLE doc_fiscal_ref_nota (
  codigo            INT NOT NULL AUTO_INCREMENT,
  nota              INT NOT NULL,
  inf_complementar  INT NULL,
  nota_ref          INT NULL COMMENT 'doc_arrec_ref_nota.codigo',
  PRIMARY KEY (codigo),
  KEY doc_fiscal_ref_nota_nota (nota, inf_complementar)
) DEFAULT CHARSET = latin1;

-- Invoice titles (C140) and their instalments (C141).
CREATE TABLE fatura_nota (
  codigo        INT NOT NULL AUTO_INCREMENT,
  nota          INT NOT NULL,
  indicador     INT NULL COMMENT 'issuer of the title',
  tipo          INT NULL COMMENT 'kind of title',
  descricao     VARCHAR(255) NULL,
  numero        VARCHAR(60) NULL,
  parcelas      INT NULL,
  valor_total   DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY fatura_nota_nota (nota)
) DEFAULT CHARSET = latin1;

CREATE TABLE vencimento_fatura_nota (
  codigo      INT NOT NULL AUTO_INCREMENT,
  fatura      INT NOT NULL,
  parcela     VARCHAR(3) NULL,
  vencimento  DATE NULL,
  valor       DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY vencimento_fatura_nota_fatura (fatura)
) DEFAULT CHARSET = latin1;

-- Fiscal printers ----------------------------------------------------------

CREATE TABLE ecf (
  codigo        INT NOT NULL AUTO_INCREMENT,
  empresa       INT NOT NULL,
  tipo          INT NULL COMMENT 'printer model',
  serie         VARCHAR(21) NULL COMMENT 'manufacturing serial number',
  numerocaixa   INT NULL,
  PRIMARY KEY (codigo),
  KEY ecf_empresa (empresa)
) DEFAULT CHARSET = latin1;

-- Daily reductions Z.
CREATE TABLE ecf_totalizador (
  codigo            INT NOT NULL AUTO_INCREMENT,
  ecf               INT NOT NULL,
  data              DATE NULL,
  reiniciooperacao  INT NULL,
  contadorreducaoz  INT NULL,
  contadorfinal     INT NULL,
  grandtotal        DECIMAL(15,4) NULL,
  vendabruta        DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY ecf_totalizador_ecf (ecf, data)
) DEFAULT CHARSET = latin1;

-- Daily totals per tax code: CANC, DESC, I, F, N or a rate such as 1800.
CREATE TABLE ecf_totalimpostos (
  codigo      INT NOT NULL AUTO_INCREMENT,
  ecf         INT NOT NULL,
  data        DATE NULL,
  imposto     VARCHAR(10) NULL,
  valor       DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY ecf_totalimpostos_ecf (ecf, data)
) DEFAULT CHARSET = latin1;

-- Sales; nota 3 marks a sale registered on a fiscal printer.
CREATE TABLE pedido (
  codigo        INT NOT NULL AUTO_INCREMENT,
  empresa       INT NULL,
  data          DATE NULL,
  ecf           INT NULL,
  nota          INT NULL,
  numnota       INT NULL COMMENT 'COO of the ticket',
  status        CHAR(1) NULL COMMENT 'C cancelled',
  cliente       INT NULL,
  soma          DECIMAL(15,4) NULL,
  cartao        INT NULL,
  forma_pagto   INT NULL,
  PRIMARY KEY (codigo),
  KEY pedido_ecf_data (ecf, data)
) DEFAULT CHARSET = latin1;

CREATE TABLE items_pedido (
  codigo      INT NOT NULL AUTO_INCREMENT,
  pedido      INT NOT NULL,
  produto     INT NULL,
  quantidade  DECIMAL(15,4) NULL,
  total       DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY items_pedido_pedido (pedido)
) DEFAULT CHARSET = latin1;

-- Card administrators; tipo C credit, D debit.
CREATE TABLE cartao (
  codigo      INT NOT NULL AUTO_INCREMENT,
  tipo        CHAR(1) NULL,
  nome        VARCHAR(100) NULL,
  PRIMARY KEY (codigo)
) DEFAULT CHARSET = latin1;

-- Assessment, inventory and stock ----------------------------------------

-- Monthly ICMS and IPI assessment of a company.
CREATE TABLE exerciciofiscal (
  codigo               INT NOT NULL AUTO_INCREMENT,
  empresa              INT NOT NULL,
  ano                  INT NOT NULL,
  mes                  INT NOT NULL,
  totaldebito          DECIMAL(15,4) NULL,
  ajustedebito         DECIMAL(15,4) NULL,
  totalajustedebito    DECIMAL(15,4) NULL,
  estornocredito       DECIMAL(15,4) NULL,
  totalcredito         DECIMAL(15,4) NULL,
  ajustecredito        DECIMAL(15,4) NULL,
  totalajustecredito   DECIMAL(15,4) NULL,
  estornodebito        DECIMAL(15,4) NULL,
  saldocredoranterior  DECIMAL(15,4) NULL,
  saldodevedorapurado  DECIMAL(15,4) NULL,
  totaldeducoes        DECIMAL(15,4) NULL,
  totalicmsrecolher    DECIMAL(15,4) NULL,
  saldocredortransp    DECIMAL(15,4) NULL,
  totalextraapuracao   DECIMAL(15,4) NULL,
  VL_SD_ANT_IPI        DECIMAL(15,4) NULL,
  VL_DEB_IPI           DECIMAL(15,4) NULL,
  VL_CRED_IPI          DECIMAL(15,4) NULL,
  VL_OD_IPI            DECIMAL(15,4) NULL,
  VL_OC_IPI            DECIMAL(15,4) NULL,
  VL_SC_IPI            DECIMAL(15,4) NULL,
  VL_SD_IPI            DECIMAL(15,4) NULL,
  PRIMARY KEY (codigo),
  KEY exerciciofiscal_periodo (empresa, ano, mes)
) DEFAULT CHARSET = latin1;

CREATE TABLE inventario (
  codigo              INT NOT NULL AUTO_INCREMENT,
  empresa             INT NOT NULL,
  data                DATE NULL,
  valortotal          DECIMAL(15,4) NULL,
  movito_inventario   INT NULL COMMENT 'reason of the inventory (MOT_INV)',
  PRIMARY KEY (codigo),
  KEY inventario_empresa_data (empresa, data)
) DEFAULT CHARSET = latin1;

CREATE TABLE items_inventario (
  codigo      INT NOT NULL AUTO_INCREMENT,
  inventario  INT NOT NULL,
  produto     INT NULL,
  quantidade  DECIMAL(15,4) NULL,
  valor       DECIMAL(15,4) NULL COMMENT 'unit value',
  total       DECIMAL(15,4) NULL,
  posseitem   INT NULL COMMENT 'ownership (IND_PROP)',
  cliente     INT NULL COMMENT 'owner or holder when not the company',
  PRIMARY KEY (codigo),
  KEY items_inventario_inventario (inventario)
) DEFAULT CHARSET = latin1;

-- Stock positions kept by hand for K200.
CREATE TABLE sped_k200 (
  codigo        INT NOT NULL AUTO_INCREMENT,
  empresa       INT NULL,
  produto       INT NULL,
  qtde          DOUBLE NULL,
  propriedade   INT NULL COMMENT '0 own, 1 own held by others, 2 of others held here',
  cod_part      VARCHAR(60) NULL,
  data_estoque  DATE NULL,
  PRIMARY KEY (codigo),
  KEY sped_k200_empresa (empresa, data_estoque)
) DEFAULT CHARSET = latin1;

-- Stock corrections of earlier periods kept by hand for K280.
CREATE TABLE sped_k280 (
  codigo             INT NOT NULL AUTO_INCREMENT,
  empresa            INT NULL,
  produto            INT NULL,
  data               DATE NULL,
  correcao_positiva  DOUBLE NULL,
  correcao_negativa  DOUBLE NULL,
  propriedade        INT NULL,
  cod_part           VARCHAR(60) NULL,
  PRIMARY KEY (codigo),
  KEY sped_k280_empresa (empresa, produto, data)
) DEFAULT CHARSET = latin1;
