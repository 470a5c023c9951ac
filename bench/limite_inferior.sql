-- Lower bound of a generation: the rows that the file is made from, read once
-- by the MariaDB command-line client and thrown away. One query per table (or
-- per group of registers), with the filters of the extraction queries, and
-- the child rows of every parent joined in one query instead of one query per
-- parent row.
--
-- bench/run reads the sections below, each opened by a line "-- @bloco X",
-- and runs the "sessao" section plus the sections of the blocks whose
-- extractor is registered in src/extract/FabricaExtratores.cpp, so that the
-- lower bound counts only what the run reads. When an extractor lands, its
-- section is counted with no change here; when an extractor's queries change,
-- change its section.
--
-- Parameters are the session variables of the "sessao" section (company 1,
-- March 2024, profile A).

-- @bloco sessao
-- The program's connection: UTF-8 texts, and without ONLY_FULL_GROUP_BY and
-- ANSI_QUOTES (the ERP's queries group loosely and quote with "").
SET NAMES utf8mb4;
SET SESSION sql_mode = 'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION';
SET @pempresa = 1;
SET @pdt_ini = DATE '2024-03-01';
SET @pdt_fim = TIMESTAMP '2024-03-31 23:59:59.999999';
SET @pano = 2024;
SET @pmes = 3;
SET @perfil = 'A';

-- @bloco C
-- C100: the invoices of the month.
SELECT 'C100' AS reg, n.codigo, n.natureza, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS ind_oper,
  n.proprioterceiro AS ind_emit, CASE WHEN ((n.status = 'C') OR (n.tipo = 4)) THEN NULL ELSE n.cliente END AS cod_part,
  n.tipo AS cod_mod,
  CASE WHEN (n.status = 'C') THEN 0 WHEN (n.status = 'I') THEN 5 WHEN (n.status = 'D') THEN 4
       WHEN (n.tipoenvio = 4) THEN 1 ELSE n.tipoenvio END AS cod_sit,
  n.serie AS ser, n.nota AS num_doc, n.chave_nfe AS chv_nfe,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.dataemissao END AS dt_doc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.datasaidaentrada END AS dt_e_s,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.total END AS vl_doc,
  CASE WHEN (n.status = 'C') THEN 0 ELSE n.condicao END AS ind_pgto,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valordesconto END AS vl_desc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS vl_abat_nt,
  CASE WHEN (n.status = 'C') THEN NULL ELSE (SELECT SUM(i.total) FROM items_nota i WHERE i.cod_nota = n.codigo) END AS vl_merc,
  CASE WHEN (n.status = 'C') THEN 0 ELSE COALESCE(n.freteporconta, "0") END AS ind_frt,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valorseguro END AS vl_seg,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valordespesas END AS vl_out_da,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.basecalculoicms END AS vl_bc_icms,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valoricms END AS vl_icms,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.baseicmssubstituicao END AS vl_bc_icms_st,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valoricmssubstituicao END AS vl_icms_st,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalipi END AS vl_ipi,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalpis END AS vl_pis,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalcofins END AS vl_cofins,
  CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS vl_pis_st,
  CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS vl_cofins_st
FROM nota n
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA";

-- C110: complementary information of the invoices that get children
-- (not cancelled, voided or denied).
SELECT 'C110' AS reg, i.nota, c.codigo AS cod_inf, c.descricao AS txt_compl
FROM nota n JOIN nota_inf_complementar i ON i.nota = n.codigo
  LEFT JOIN inf_complementar_nota c ON c.codigo = i.inf_complementar
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C111: processes of that information.
SELECT 'C111' AS reg, p.nota, p.inf_complementar, p.numero AS num_proc, p.indicador AS ind_proc
FROM nota n JOIN processo_ref_nota p ON p.nota = n.codigo
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C112: collection documents of that information.
SELECT 'C112' AS reg, f.nota, f.inf_complementar, r.modelo AS cod_da, r.uf AS uf, r.numero AS num_da,
  r.autenticacao AS cod_aut, r.valor AS vl_da, r.vencimento AS dt_vcto, r.data_pagto AS dt_pgto
FROM nota n JOIN doc_fiscal_ref_nota f ON f.nota = n.codigo LEFT JOIN doc_arrec_ref_nota r ON r.codigo = f.nota_ref
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C140: invoice titles.
SELECT 'C140' AS reg, f.nota, f.codigo, f.indicador AS ind_emit, f.tipo AS ind_tit, f.descricao AS desc_tit,
  f.numero AS num_tit, f.parcelas AS qtde_parc, f.valor_total AS vl_tit
FROM nota n JOIN fatura_nota f ON f.nota = n.codigo
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C141: their instalments.
SELECT 'C141' AS reg, v.fatura, v.parcela AS num_parc, v.vencimento AS dt_vcto, v.valor AS vl_parc
FROM nota n JOIN fatura_nota f ON f.nota = n.codigo JOIN vencimento_fatura_nota v ON v.fatura = f.codigo
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C160: transport of outgoing model 01 invoices.
SELECT 'C160' AS reg, n.codigo, t.cliente AS cod_part, n.placa AS veic_id, n.quantidade AS qt_vol,
  n.pesobruto AS peso_brt, n.pesoliquido AS peso_liq, c.uf AS uf_id
FROM nota n LEFT JOIN transportadora t ON t.codigo = n.transportadora LEFT JOIN cliente l ON l.codigo = t.cliente
  LEFT JOIN cidade c ON c.codigo = l.cidade
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo = 3
  AND n.saidaentrada = 'S' AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C170 (and C172): items of the invoices issued by others and of own model 01.
SELECT 'C170' AS reg, i.cod_nota, n.tipo AS cod_mod, i.produto AS cod_item, NULL AS descr_compl, i.quantidade AS qtd,
  p.unidade AS unid, i.total AS vl_item, i.desconto AS vl_desc, 0 AS ind_mov, s1.cod AS cst_icms, z.cod AS cfop,
  NULL AS cod_nat, i.baseicms AS vl_bc_icms, i.icms AS aliq_icms, i.valoricms AS vl_icms,
  i.baseicmsst AS vl_bc_icms_st, i.icmsst aliq_st, i.valoricmsst AS vl_icms_st, 0 AS ind_apur, s4.cod AS cst_ipi,
  NULL AS cod_enq, i.total AS vl_bc_ipi, i.ipi AS aliq_ipi, i.valoripi AS vl_ipi, s3.cod AS cst_pis,
  i.basepis AS vl_bc_pis, i.pis AS aliq_pis_perc, 0 AS quant_bc_pis, 0 aliq_pis_r, i.valorpis AS vl_pis,
  s2.cod AS cst_cofins, i.basecofins AS vl_bc_cofins, i.cofins AS aliq_cofins_perc, 0 AS quant_bc_cofins,
  0 AS aliq_cofins_r, i.valorcofins AS vl_cofins, NULL AS cod_cta, i.baseiss AS vl_bc_issqn, i.iss AS aliq_issqn,
  i.valoriss AS vl_issqn, p.servico
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo LEFT JOIN produto p on p.codigo = i.produto
  LEFT JOIN natureza z on z.codigo = i.natureza
  LEFT JOIN situacaotributaria s1 on s1.indice = i.situa_tribut AND s1.tipo = 'ICMS'
  LEFT JOIN situacaotributaria s2 on s2.indice = i.situa_tribut_cofins AND s2.tipo = 'COFINS'
  LEFT JOIN situacaotributaria s3 on s3.indice = i.situa_tribut_pis AND s3.tipo = 'PIS'
  LEFT JOIN situacaotributaria s4 on s4.indice = i.situa_tribut_ipi AND s4.tipo = 'IPI'
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D')
  AND (n.proprioterceiro <> 0 OR n.tipo = 3);

-- C190: the items behind the analytic totals of every invoice with children,
-- one row each (the extraction sums them by ICMS situation, CFOP and rate on
-- its side: the server's GROUP BY of a month's items spills to disk).
SELECT 'C190' AS reg, i.cod_nota, s1.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms,
  COALESCE(i.valorcontabil, i.total) AS vl_opr, i.baseicms AS vl_bc_icms, i.valoricms AS vl_icms,
  i.baseicmsst AS vl_bc_icms_st, i.valoricmsst AS vl_icms_st, i.reducao AS vl_red_bc, i.valoripi AS vl_ipi
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo LEFT JOIN natureza z ON z.codigo = i.natureza
  LEFT JOIN situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS'
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D');

-- C195: observations of the invoices issued by others.
SELECT 'C195' AS reg, o.nota, o.codigo AS cod_obs, o.observacao AS txt_compl
FROM nota n JOIN nota_observacao o ON o.nota = n.codigo LEFT JOIN observacao_nota b ON b.codigo = o.observacao
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (2,3,4)
  AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status NOT IN ('C','I','D')
  AND n.proprioterceiro = 1;

-- C300 to C321: profiles B and C only (the benchmark runs profile A).

-- C350: model 02 consumer notes (no company filter).
SELECT 'C350' AS reg, n.codigo, n.serie AS ser, n.subserie AS sub_ser, n.nota AS num_doc, n.dataemissao AS dt_doc,
  IF((c.tipo = 0), c.cnpj, c.cpf) AS cnpj_cpf,
  (SELECT SUM(i.total) FROM items_nota i WHERE i.cod_nota = n.codigo) AS vl_merc, n.total AS vl_doc,
  n.valordesconto AS vl_desc, n.totalpis AS vl_pis, n.totalcofins AS vl_cofins, NULL AS cod_cta
FROM nota n LEFT JOIN cliente c ON c.codigo = n.cliente
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.tipo = 0 AND n.saidaentrada = 'S' AND n.status <> 'C';

-- C370: their items.
SELECT 'C370' AS reg, i.cod_nota, i.produto AS cod_item, i.quantidade AS qtd, p.unidade as unid, i.total AS vl_item,
  i.desconto AS vl_desc
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo LEFT JOIN produto p ON p.codigo = i.produto
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.tipo = 0 AND n.saidaentrada = 'S' AND n.status <> 'C';

-- C390: their analytic totals.
SELECT 'C390' AS reg, n.codigo, s.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS vl_opr,
  SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.reducao) AS vl_red_bc, NULL AS cod_obs
FROM items_nota i LEFT JOIN nota n ON n.codigo = i.cod_nota
  LEFT JOIN situacaotributaria s ON s.indice = i.situa_tribut AND s.tipo = 'ICMS'
  LEFT JOIN natureza z ON z.codigo = i.natureza
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.codigo <> 0 AND n.tipo = 0 AND n.saidaentrada = 'S'
  AND n.status <> 'C'
GROUP BY n.codigo, s.codigo, z.cod, i.icms;

-- C400: the company's fiscal printers.
SELECT 'C400' AS reg, e.codigo, '2D' AS cod_mod,
  CASE WHEN (e.tipo = 0) THEN 'MP-20 FI II' WHEN (e.tipo = 1) THEN 'MP-25 FI' WHEN (e.tipo = 2) THEN 'MP-4000 TH FI'
       ELSE NULL END AS ecf_mod, e.serie AS ecf_fab, e.numerocaixa AS ecf_cx
FROM ecf e WHERE e.empresa = @pempresa and e.numerocaixa > 0;

-- C405: their reductions Z of the month.
SELECT 'C405' AS reg, t.ecf, t.data AS dt_doc, t.reiniciooperacao AS cro, t.contadorreducaoz AS crz,
  t.contadorfinal AS num_coo_fim, t.grandtotal AS gt_fim, t.vendabruta AS vl_brt
FROM ecf e JOIN ecf_totalizador t ON t.ecf = e.codigo
WHERE e.empresa = @pempresa and e.numerocaixa > 0 AND t.data BETWEEN @pdt_ini AND @pdt_fim
ORDER BY t.ecf, t.data;

-- C420: partial totalizers per printer and day.
SELECT 'C420' AS reg, t.ecf, t.data, t.codigo,
  CASE WHEN (UPPER(t.imposto) = 'CANC') THEN 'Can-T' WHEN (UPPER(t.imposto) = 'DESC') THEN 'DT'
       WHEN (UPPER(t.imposto) = 'I') THEN 'I' WHEN (UPPER(t.imposto) = 'F') THEN 'F' WHEN (UPPER(t.imposto) = 'N') THEN 'N'
       ELSE CONCAT('T', LPAD(CAST(t.imposto AS CHAR), 4, '0')) END AS cod_tot_part,
  SUM(t.valor) AS vlr_acum_tot, s1.indice AS cod_sit, s1.descricao AS descr_nr_tot
FROM ecf e JOIN ecf_totalimpostos t ON t.ecf = e.codigo
  LEFT JOIN situacaotributaria s1 ON s1.tipo = 'ICMS' AND s1.indice = CASE WHEN (UPPER(t.imposto) = 'I') THEN 2
       WHEN (UPPER(t.imposto) = 'F') THEN 9 WHEN (UPPER(t.imposto) NOT IN ('CANC','DESC')) THEN 0 ELSE NULL END
WHERE e.empresa = @pempresa and e.numerocaixa > 0 AND t.data BETWEEN @pdt_ini AND @pdt_fim
GROUP BY t.ecf, t.data, t.imposto;

-- C460: tickets of the month (profile A), those of no registered customer too.
SELECT 'C460' AS reg, p.codigo, '2D' AS cod_mod, p.status, CASE WHEN (p.status = 'C') THEN 0 ELSE 1 END AS cod_sit,
  p.numnota AS num_doc, CASE WHEN (p.status = 'C') THEN NULL ELSE p.data END AS dt_doc,
  CASE WHEN (p.status = 'C') THEN NULL ELSE p.soma END AS vl_doc,
  CASE WHEN (p.status = 'C') THEN NULL ELSE 0 END AS vl_pis, CASE WHEN (p.status = 'C') THEN NULL ELSE 0 END AS vl_cofins,
  CASE WHEN (p.status = 'C') THEN NULL ELSE COALESCE(c.cpf, c.cnpj) END AS cpf_cnpj,
  CASE WHEN (p.status = 'C') THEN NULL ELSE c.razao END AS nom_adq
FROM ecf e JOIN pedido p ON p.ecf = e.codigo LEFT JOIN cliente c ON c.codigo = p.cliente
WHERE e.empresa = @pempresa and e.numerocaixa > 0 AND p.data BETWEEN @pdt_ini AND @pdt_fim AND p.nota = 3
  AND p.numnota IS NOT NULL;

-- C470: items of the tickets not cancelled.
SELECT 'C470' AS reg, p.codigo, i.produto AS cod_item, i.quantidade AS qtd, 0 AS qtd_canc, r.unidade AS unid,
  i.total AS vl_item, s1.cod AS cst_icms, z.cod AS cfop, r.icms AS aliq_icms, 0 AS vl_pis, 0 AS vl_cofins
FROM ecf e JOIN pedido p ON p.ecf = e.codigo JOIN items_pedido i ON i.pedido = p.codigo
  JOIN produto r ON r.codigo = i.produto LEFT JOIN natureza z ON z.codigo = r.natur_saida
  LEFT JOIN situacaotributaria s1 on s1.indice = r.situa_tribut AND s1.tipo = 'ICMS'
WHERE e.empresa = @pempresa and e.numerocaixa > 0 AND p.data BETWEEN @pdt_ini AND @pdt_fim AND p.nota = 3
  AND p.numnota IS NOT NULL AND p.status <> 'C';

-- C490: analytic totals per printer and day.
SELECT 'C490' AS reg, p.ecf, p.data, s1.cod AS cst_icms, z.cod AS cfop,
  CASE WHEN (s1.cod IN ('30', '40', '41', '50', '60')) THEN 0 ELSE r.icms END AS aliq_icms, SUM(i.total) AS vl_opr,
  CASE WHEN (s1.cod IN ('30', '40', '41', '50', '60')) THEN 0 ELSE SUM(i.total) END AS vl_bc_icms,
  CASE WHEN (s1.cod IN ('30', '40', '41', '50', '60')) THEN 0 ELSE (SUM(i.total) * (r.icms/100)) END AS vl_icms,
  NULL AS cod_obs
FROM ecf e JOIN pedido p ON p.ecf = e.codigo JOIN items_pedido i ON i.pedido = p.codigo
  JOIN produto r ON r.codigo = i.produto LEFT JOIN natureza z ON z.codigo = r.natur_saida
  LEFT JOIN situacaotributaria s1 ON s1.indice = r.situa_tribut AND s1.tipo = 'ICMS'
WHERE e.empresa = @pempresa and e.numerocaixa > 0 AND p.data BETWEEN @pdt_ini AND @pdt_fim AND p.status <> 'C'
  AND p.nota = 3
GROUP BY p.ecf, p.data, s1.cod, z.cod, r.icms;

-- C500: utility bills.
SELECT 'C500' AS reg, n.codigo, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS ind_oper,
  n.proprioterceiro AS ind_emit, CASE WHEN (n.status = 'C') THEN NULL ELSE n.cliente END AS cod_part,
  n.tipo AS cod_mod, CASE WHEN (n.status = 'C') THEN 0 ELSE n.tipoenvio END AS cod_sit, n.serie AS ser,
  n.subserie AS sub, NULL AS cod_cons, n.nota AS num_doc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.dataemissao END AS dt_doc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.datasaidaentrada END AS dt_e_s,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.total END AS vl_doc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valordesconto END AS vl_desc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE (SELECT SUM(i.total) FROM items_nota i WHERE i.cod_nota = n.codigo) END AS vl_forn,
  CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS vl_serv_nt, CASE WHEN (n.status = 'C') THEN NULL ELSE 0 END AS vl_terc,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valordespesas END AS vl_da,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.basecalculoicms END AS vl_bc_icms,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valoricms END AS vl_icms,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.baseicmssubstituicao END AS vl_bc_icms_st,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.valoricmssubstituicao END AS vl_icms_st,
  CASE WHEN (n.status = 'C') THEN NULL ELSE i.inf_complementar END AS cod_inf,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalpis END AS vl_pis,
  CASE WHEN (n.status = 'C') THEN NULL ELSE n.totalcofins END AS vl_cofins, 0 AS tp_ligacao, 0 AS cod_grupo_tensao
FROM nota n left outer join nota_inf_complementar i ON i.nota = n.codigo
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (6, 7, 9,10)
  and coalesce(n.nfe_protocolo,"") <> "CONTINGENCIA";

-- C590: analytic totals of the bills.
SELECT 'C590' AS reg, i.cod_nota, s1.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS vl_opr,
  SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.baseicmsst) AS vl_bc_icms_st,
  SUM(i.valoricmsst) AS vl_icms_st, SUM(i.reducao) AS vl_red_bc, NULL AS cod_obs
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo LEFT JOIN natureza z ON z.codigo = i.natureza
  LEFT JOIN situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS'
WHERE n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (6, 7, 9,10)
  and coalesce(n.nfe_protocolo,"") <> "CONTINGENCIA"
GROUP BY i.cod_nota, s1.cod, z.cod, i.icms;

-- @bloco D
-- D100: transport documents taken.
SELECT 'D100' AS reg, n.codigo, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS ind_oper,
  n.proprioterceiro AS ind_emit, n.cliente AS cod_part, n.tipo AS cod_mod,
  CASE WHEN (n.status = 'C') THEN '-1' ELSE n.tipoenvio END AS cod_sit, n.serie AS ser, n.subserie AS sub,
  n.numero AS num_doc, n.chave_nfe AS chv_nfe, n.dataemissao AS dt_doc, n.datasaidaentrada AS dt_a_p,
  CASE WHEN (n.tipoenvio = 1) THEN 0 WHEN (n.tipoenvio = 2) THEN 1 WHEN (n.tipoenvio = 99) THEN 2 ELSE NULL END AS tp_cte,
  NULL AS chv_cte_ref, n.total AS vl_doc, n.valordesconto AS vl_desc, COALESCE(n.freteporconta, -1) AS ind_frt,
  n.totalservico AS vl_serv, n.basecalculoicms AS vl_bc_icms, n.valoricms AS vl_icms, 0 AS vl_nt,
  i.inf_complementar AS cod_inf, NULL AS cod_cta
FROM nota n LEFT JOIN nota_inf_complementar i ON i.codigo = (SELECT MIN(x.codigo) FROM nota_inf_complementar x WHERE x.nota = n.codigo)
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa
  AND n.tipo IN (4,12,13,14,15,16,17,18) AND n.saidaentrada = 'E' AND n.tipoenvio <> 3
  and n.nfe_protocolo <> "CONTINGENCIA";

-- D190: their analytic totals (documents not cancelled).
SELECT 'D190' AS reg, i.cod_nota, s1.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS vl_opr,
  SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, SUM(i.reducao) AS vl_red_bc, NULL AS cod_obs
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo LEFT JOIN natureza z ON z.codigo = i.natureza
  LEFT JOIN situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS'
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa
  AND n.tipo IN (4,12,13,14,15,16,17,18) AND n.saidaentrada = 'E' AND n.tipoenvio <> 3
  and n.nfe_protocolo <> "CONTINGENCIA" AND n.status <> 'C'
GROUP BY i.cod_nota, s1.cod, z.cod, i.icms;

-- D195: their observations.
SELECT 'D195' AS reg, o.nota, o.codigo AS cod_obs, o.observacao AS txt_compl
FROM nota n JOIN nota_observacao o ON o.nota = n.codigo LEFT JOIN observacao_nota b ON b.codigo = o.observacao
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa
  AND n.tipo IN (4,12,13,14,15,16,17,18) AND n.saidaentrada = 'E' AND n.tipoenvio <> 3
  and n.nfe_protocolo <> "CONTINGENCIA" AND n.status <> 'C';

-- D500: communication documents taken.
SELECT 'D500' AS reg, n.codigo, CASE WHEN (n.saidaentrada = 'S') THEN 1 ELSE 0 END AS ind_oper,
  n.proprioterceiro AS ind_emit, n.cliente AS cod_part, n.tipo AS cod_mod,
  CASE WHEN (n.status = 'C') THEN '-1' ELSE n.tipoenvio END AS cod_sit, n.serie AS ser, n.subserie AS sub,
  n.numero AS num_doc, n.dataemissao AS dt_doc, n.datasaidaentrada AS dt_a_p, n.total AS vl_doc,
  n.valordesconto AS vl_desc, n.totalservico AS vl_serv, 0 AS vl_serv_nt, 0 AS vl_terc, n.valordespesas AS vl_da,
  n.basecalculoicms AS vl_bc_icms, n.valoricms AS vl_icms, i.inf_complementar AS cod_inf, n.totalpis AS vl_pis,
  n.totalcofins AS vl_cofins, NULL AS cod_cta, 6 AS tp_assinante
FROM nota n LEFT JOIN nota_inf_complementar i ON i.codigo = (SELECT MIN(x.codigo) FROM nota_inf_complementar x WHERE x.nota = n.codigo)
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (7,8)
  AND n.saidaentrada = 'E' AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA";

-- D590: their analytic totals.
SELECT 'D590' AS reg, i.cod_nota, s1.cod AS cst_icms, z.cod AS cfop, i.icms AS aliq_icms, SUM(i.total) AS vl_opr,
  SUM(i.baseicms) AS vl_bc_icms, SUM(i.valoricms) AS vl_icms, 0 AS vl_bc_icms_uf, 0 AS vl_icms_uf,
  SUM(i.reducao) AS vl_red_bc, NULL AS cod_obs
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo LEFT JOIN natureza z ON z.codigo = i.natureza
  LEFT JOIN situacaotributaria s1 ON s1.indice = i.situa_tribut AND s1.tipo = 'ICMS'
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa AND n.tipo IN (7,8)
  AND n.saidaentrada = 'E' AND n.tipoenvio <> 3 and n.nfe_protocolo <> "CONTINGENCIA" AND n.status <> 'C'
  AND EXISTS (SELECT 1 FROM nota_inf_complementar c WHERE c.nota = n.codigo)
GROUP BY i.cod_nota, s1.cod, z.cod, i.icms;

-- @bloco E
-- E110: the month's ICMS assessment.
SELECT 'E110' AS reg, e.totaldebito AS vl_tot_debitos, e.ajustedebito AS vl_aj_debitos,
  e.totalajustedebito AS vl_tot_aj_debitos, e.estornocredito AS vl_estornos_cred, e.totalcredito AS vl_tot_creditos,
  e.ajustecredito AS vl_aj_creditos, e.totalajustecredito AS vl_tot_aj_creditos, e.estornodebito AS vl_estornos_deb,
  e.saldocredoranterior AS vl_sld_credor_ant, e.saldodevedorapurado AS vl_sld_apurado, e.totaldeducoes AS vl_tot_ded,
  e.totalicmsrecolher AS vl_icms_recolher, e.saldocredortransp AS vl_sld_credor_transportar,
  e.totalextraapuracao AS deb_esp
FROM exerciciofiscal e WHERE e.ano = @pano AND e.mes = @pmes AND e.empresa = @pempresa AND e.totaldebito > 0;

-- E111: the company's state.
SELECT 'E111' AS reg, c.uf AS uf FROM empresa p JOIN cidade c ON c.codigo = p.cidade WHERE p.codigo = @pempresa;

-- E112: processes of the company's notes of the month. The run reads
-- them once per E111; read once here.
SELECT 'E112' AS reg, r.numero AS num_da, r.numero_processo AS num_proc, r.indicador AS ind_proc,
  r.resumo_processo AS proc, r.descricao_processo AS txt_compl
FROM nota n JOIN processo_ref_nota r ON r.nota = n.codigo
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim and n.nfe_protocolo <> "CONTINGENCIA" AND n.empresa = @pempresa;

-- E113: every item of the company's notes of the month. The run reads
-- them once per E111; read once here.
SELECT 'E113' AS reg, n.cliente AS cod_part, n.tipo AS cod_mod, n.serie AS ser, n.subserie AS sub,
  COALESCE(n.numero, n.nota) AS num_doc, n.chave_nfe AS chv_nfe, n.dataemissao AS dt_doc, i.produto AS cod_item,
  i.valoricms AS vl_aj_item
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo
WHERE n.datasaidaentrada BETWEEN @pdt_ini AND @pdt_fim and n.nfe_protocolo <> "CONTINGENCIA"
  AND n.empresa = @pempresa;

-- E510: IPI per CFOP and situation.
SELECT 'E501' AS reg, z.cod AS cfop, s.cod AS cst_ipi, SUM(i.valorcontabil) AS vl_cont_ipi,
  SUM(i.valorcontabil) AS vl_bc_ipi, SUM(i.valoripi) AS vl_ipi
FROM items_nota i JOIN nota n ON n.codigo = i.cod_nota LEFT JOIN natureza z ON z.codigo = i.natureza
  LEFT JOIN situacaotributaria s ON s.indice = i.situa_tribut_ipi AND s.tipo = 'IPI'
WHERE n.status <> 'C' AND n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.empresa = @pempresa
  AND n.tipoenvio = 1 AND i.ipi > 0
GROUP BY z.cod, s.cod;

-- E520: the month's IPI assessment.
SELECT 'E520' AS reg, e.VL_SD_ANT_IPI, e.VL_DEB_IPI, e.VL_CRED_IPI, e.VL_OD_IPI, e.VL_OC_IPI, e.VL_SC_IPI,
  e.VL_SD_IPI
FROM exerciciofiscal e WHERE e.ano = @pano AND e.mes = @pmes AND e.empresa = @pempresa;

-- @bloco H
-- H005: inventories of the month.
SELECT 'H005' AS reg, n.codigo, n.data AS dt_inv, n.valortotal as vl_inv, n.movito_inventario AS mot_inv
FROM inventario n WHERE n.empresa = @pempresa AND n.data BETWEEN @pdt_ini AND @pdt_fim;

-- H010: their items.
SELECT 'H010' AS reg, i.inventario, i.produto AS cod_item, p.unidade AS und, i.quantidade AS qtd, i.valor AS vl_unit,
  i.total AS vl_item, i.posseitem AS ind_prop, i.cliente AS cod_part, NULL AS txt_compl, NULL AS cod_cta
FROM inventario n JOIN items_inventario i ON i.inventario = n.codigo JOIN produto p ON p.codigo = i.produto
WHERE n.empresa = @pempresa AND n.data BETWEEN @pdt_ini AND @pdt_fim;

-- @bloco 1
-- 1600: card sales per card administrator.
SELECT '1600' AS reg, cartao.codigo AS cod_part,
  SUM(CASE WHEN (cartao.tipo = "C") THEN i.total ELSE 0 END) AS tot_cred,
  SUM(CASE WHEN (cartao.tipo = "D") THEN i.total ELSE 0 END) AS tot_deb
FROM nota n JOIN items_nota i ON i.cod_nota = n.codigo JOIN pedido on pedido.codigo = n.movimento
  JOIN cartao on cartao.codigo = pedido.cartao JOIN parametros on parametros.empresa = n.empresa
  JOIN condicao c ON c.codigo = n.condicao
WHERE n.empresa = @pempresa AND n.dataemissao BETWEEN @pdt_ini AND @pdt_fim AND n.status <> 'C'
  and n.saidaentrada = "S" AND n.tipo IN (0,2,3,5) and pedido.forma_pagto = parametros.cartao_avista
  and n.nfe_protocolo <> "CONTINGENCIA"
GROUP BY cartao.codigo ORDER BY cartao.codigo;

-- @bloco K
-- K200: stock positions of the month.
select * from sped_k200 where empresa = @pempresa and month(data_estoque) = @pmes and year(data_estoque) = @pano;

-- K280: corrections of the month before, for the products of K200.
select k.* from sped_k280 k
where k.empresa = @pempresa and month(k.data) = 2 and year(k.data) = @pano
  and k.produto IN (select produto from sped_k200 where empresa = @pempresa and month(data_estoque) = @pmes
                    and year(data_estoque) = @pano);

-- @bloco 0
-- Block 0 runs last but one and reads the codes the other blocks met; here
-- every code of the company is read (a benchmark month names nearly all).
-- 0000, 0005, 0100: the company and its accountant.
SELECT '0000' AS reg, s.razao AS nome, s.cnpj AS cnpj, CASE WHEN (COALESCE(s.cnpj,'') = '') THEN s.cpf ELSE NULL END AS cpf,
  c.uf AS uf, s.ie AS ie, c.sigla AS cod_mun, s.im AS im, s.suframa AS suframa
FROM empresa s LEFT JOIN cidade c ON c.codigo = s.cidade WHERE s.codigo = @pempresa;
SELECT '0005' AS reg, s.fantasia AS fantasia, s.cep AS cep, s.rua AS endereco,
  CASE WHEN (s.numero > 0) THEN CAST(s.numero AS CHAR) ELSE 'S/N' END AS num, s.complemento AS compl, b.nome AS bairro,
  s.fone AS fone, s.fone AS fax, s.email AS email
FROM empresa s LEFT JOIN bairro b ON b.codigo = s.bairro WHERE s.codigo = @pempresa;
SELECT '0100' AS reg, c.razao AS nome, c.cpf AS cpf, c.registroprofissional AS crc, c.cnpj AS cnpj, c.cep AS cep,
  c.endereco AS endereco, CASE WHEN (c.numero > 0) THEN CAST(c.numero AS CHAR) ELSE 'S/N' END AS num,
  c.complemento AS compl, b.nome AS bairro, c.fone1 AS fone, c.fone2 AS fax, c.email AS email, i.sigla AS cod_mun
FROM empresa s JOIN cliente c ON c.codigo = s.codigo_contador LEFT JOIN cidade i ON i.codigo = c.cidade
  LEFT JOIN bairro b ON b.codigo = c.bairro
WHERE s.codigo = @pempresa;

-- 0150: participants.
SELECT DISTINCT '0150' AS reg, c.codigo AS cod_part, c.razao AS nome, '01058' AS cod_pais, c.cnpj AS cnpj, c.cpf AS cpf,
  c.ins_estadual AS ie, i.sigla AS cod_mun, s.suframa AS suframa, c.endereco AS endereco,
  CASE WHEN (c.numero > 0) THEN CAST(c.numero AS CHAR) ELSE 'S/N' END AS num, c.complemento AS compl,
  b.nome AS bairro
FROM cliente c left outer JOIN empresa s ON s.codigo = c.empresa left outer JOIN cidade i ON i.codigo = c.cidade
  LEFT outer JOIN bairro b on b.codigo = c.bairro
WHERE c.empresa = @pempresa;

-- 0175: their registration changes in the month.
SELECT '0175' AS reg, a.cliente, a.data_alteracao AS dt_alt, a.numero_campo AS nr_campo, a.valor_anterior AS cont_ant
FROM cliente c JOIN cliente_alteracoes a ON a.cliente = c.codigo
WHERE c.empresa = @pempresa AND a.data_alteracao BETWEEN @pdt_ini AND @pdt_fim AND a.numero_campo <> '07'
ORDER BY a.cliente, a.data_alteracao, a.numero_campo;

-- 0190: units.
SELECT DISTINCT '0190' AS reg, u.codigo AS unid, u.descricao AS descr FROM unidade u;

-- 0200: items.
SELECT DISTINCT '0200' AS reg, p.codigo AS cod_item, p.nome AS descr_item, p.cod_barra AS cod_barra,
  NULL AS cod_ant_item, p.unidade AS unid_inv, p.tipoitemspeed AS tipo_item, p.cod_mercosul AS cod_ncm, NULL AS ex_ipi,
  p.genero AS cod_gen, p.servicosped AS cod_lst, p.icms AS aliq_icms
FROM produto p;

-- 0205: the last change of each item inside the month.
SELECT '0205' AS reg, a.produto, a.nome_anterior AS descr_ant_item, a.data_inicial AS dt_ini, a.data_final AS dt_fim,
  a.codigo_anterior AS cod_ant_item
FROM produto_alteracoes a
WHERE a.data_inicial >= @pdt_ini AND a.data_final <= @pdt_fim
  AND a.codigo = (SELECT MAX(b.codigo) FROM produto_alteracoes b
                  WHERE b.produto = a.produto AND b.data_inicial >= @pdt_ini AND b.data_final <= @pdt_fim);

-- 0450, 0460: complementary-information and observation texts.
SELECT DISTINCT '0450' AS reg, c.codigo AS cod_inf, c.descricao AS txt FROM inf_complementar_nota c;
SELECT DISTINCT '0460' AS reg, o.codigo AS cod_obs, o.descricao AS txt FROM observacao_nota o;
