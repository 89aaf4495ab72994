#pragma once

// The enumerations of the cargo service, values in order and spelt as the
// peer sends them.

#include "platform/soap/DataContract.h"
#include "services/cargo/CargoNamespaces.h"

// Dominio.Enumeradores
DECLARE_ENUMERATION(TipoServico, "TipoServico", Dominio_Enumeradores, Normal, SubContratacao, Redespacho,
                    RedIntermediario, ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores,
                    ExcessoDeBagagem)
DECLARE_ENUMERATION(TipoCTE, "TipoCTE", Dominio_Enumeradores, Todos, Normal, Complemento, Anulacao, Substituto)
DECLARE_ENUMERATION(StatusMDFe, "StatusMDFe", Dominio_Enumeradores, Todos, EmDigitacao, Pendente, Enviado, Autorizado,
                    EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia,
                    AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado)
DECLARE_ENUMERATION(TipoDocumentoCTe, "TipoDocumentoCTe", Dominio_Enumeradores, NFe, NF, Outros)
DECLARE_ENUMERATION(TipoDocumentoAnulacao, "TipoDocumentoAnulacao", Dominio_Enumeradores, NFe, CTe, CTouNF)
DECLARE_ENUMERATION(OpcaoSimNao, "OpcaoSimNao", Dominio_Enumeradores, Nao, Sim, Todos)
DECLARE_ENUMERATION(TipoAverbacaoCTe, "TipoAverbacaoCTe", Dominio_Enumeradores, Autorizacao, Cancelamento)
DECLARE_ENUMERATION(TipoPagamento, "TipoPagamento", Dominio_Enumeradores, Pago, A_Pagar, Outros)
DECLARE_ENUMERATION(TipoDocumentoAverbacao, "TipoDocumentoAverbacao", Dominio_Enumeradores, Conhecimento, OrdemServico)
DECLARE_ENUMERATION(FormaAverbacaoCTE, "FormaAverbacaoCTE", Dominio_Enumeradores, Definitiva, Provisoria)
DECLARE_ENUMERATION(StatusAverbacaoCTe, "StatusAverbacaoCTe", Dominio_Enumeradores, Pendente, Sucesso, Cancelado,
                    Enviado, AgEmissao, AgCancelamento, Rejeicao, Todos)
DECLARE_ENUMERATION(TipoTomador, "TipoTomador", Dominio_Enumeradores, NaoInformado, Remetente, Expedidor, Recebedor,
                    Destinatario, Intermediario, Outros)
DECLARE_ENUMERATION(TipoPropostaFeeder, "TipoPropostaFeeder", Dominio_Enumeradores, Mercosul, Alianca, HSBR, Outros)
DECLARE_ENUMERATION(TipoSeguro, "TipoSeguro", Dominio_Enumeradores, Remetente, Expedidor, Recebedor, Destinatario,
                    Emitente_CTE, Tomador_Servico)
DECLARE_ENUMERATION(TipoRateioProdutos, "TipoRateioProdutos", Dominio_Enumeradores, Nenhum, Peso, Valor)
DECLARE_ENUMERATION(TipoImpressao, "TipoImpressao", Dominio_Enumeradores, Retrato, Paisagem)
DECLARE_ENUMERATION(TipoAmbiente, "TipoAmbiente", Dominio_Enumeradores, Nenhum, Producao, Homologacao)
DECLARE_ENUMERATION(TipoProprietarioVeiculo, "TipoProprietarioVeiculo", Dominio_Enumeradores, TACAgregado,
                    TACIndependente, Outros)
DECLARE_ENUMERATION(TipoPessoa, "TipoPessoa", Dominio_Enumeradores, Fisica, Juridica)
DECLARE_ENUMERATION(Enumeradores_UnidadeMedida, "UnidadeMedida", Dominio_Enumeradores, M3, KG, TON, UN, LT, MMBTU,
                    M3_ST)

// Dominio.ObjetosDeValor.Embarcador.Enumeradores
DECLARE_ENUMERATION(TipoTipoSubareaCliente, "TipoTipoSubareaCliente", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Portaria, Patio, Estacionamento, Balanca, Carregamento, Descarregamento)
DECLARE_ENUMERATION(TipoIntegracao, "TipoIntegracao", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoInformada,
                    NaoPossuiIntegracao, Avior, FTP, Email, Avon, Natura, OpenTech, AngelLira, SemParar, BrasilRisk,
                    Buonny, NOX, Carrefour, GoldenService, GPA, CIOT, BuonnyRNTRC, Ortec, APIGoogle,
                    ZarerIrudezuzovCIOT, Magalog, MundialRisk, DiariaMotoristaProprio, Piracanjuba, OnixSat, Trafegus,
                    Marfrig, Minerva, Sascar, Logiun, InteliPost, GPAMDFe, Target, Raster, GPAEscrituracaoCTe,
                    ZarerIrudezuzov, MagalogMDFe, Omnilink, Autotrac, UnileverFourKites, Digibee, Sighra, Telerisco,
                    Krona, CargoX, BrasilRiskGestao, PH, Infolog, Ravex, SmartTracking, MagalogEscrituracao, Riachuelo,
                    Boticario, MercadoLivre, Repom, MixTelematics, SaintGobain, Toledo, A52, Intercement, Adagio,
                    PagBem, Trizy, ANTT, Qbit, AX, Sefaz, Positron, Ultragaz, GVSAT, Kaboo, SAD, Correios, SystemSat,
                    Getrak, Michelin, KuehneNagel, Dansales, DBTrans, Emillenium, DTe, MicDta, VTEX, TelhaNorte, Vtrack,
                    QualP, CadastrosMulti, Totvs, Gadle, Cobasi, A2, Pamcard, Onetrust, MarfrigOrdemEmbarque, InforDoc,
                    Sintegra, Isis, Magalu, GSW, DPA, DPACiot, CTASmart, Havan, Frota162, Dexco, Spytruck, Intercab,
                    Link, RastreamentoCSX, Traffilog, Protheus, Unilever, NSTech, Simonetti, Marisa, Deca)
DECLARE_ENUMERATION(TipoUltimoPontoRoteirizacao, "TipoUltimoPontoRoteirizacao",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, Retornando, AteOrigem, PontoMaisDistante)
DECLARE_ENUMERATION(Vazio, "Vazio", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, Ida, Volta)
DECLARE_ENUMERATION(TipoModal, "TipoModal", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, Rodoviario, Aereo,
                    Aquaviario, Ferroviario, Dutoviario, Multimodal)
DECLARE_ENUMERATION(TipoArea, "TipoArea", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Raio, Poligono, Ponto)
DECLARE_ENUMERATION(ModoCompraValePedagioTarget, "ModoCompraValePedagioTarget",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe,
                    PedagioTagMoveMais)
DECLARE_ENUMERATION(TipoVeiculo, "TipoVeiculo", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Tracao, Reboque)
DECLARE_ENUMERATION(TipoMotorista, "TipoMotorista", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, Proprio,
                    Terceiro)
DECLARE_ENUMERATION(TipoParentesco, "TipoParentesco", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Nenhum, Outro,
                    Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho, Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo,
                    SobrinhoNeto, Esposo)
DECLARE_ENUMERATION(TipoRodado, "TipoRodado", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoAplicavel, Truck, Toco,
                    CavaloMecanico, VAN, Utilitario, Outros)
DECLARE_ENUMERATION(TipoPropriedadeVeiculo, "TipoPropriedadeVeiculo", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Proprio, Terceiros)
DECLARE_ENUMERATION(TipoCarroceria, "TipoCarroceria", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoAplicavel,
                    Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos)
DECLARE_ENUMERATION(TipoPropriedadeContainer, "TipoPropriedadeContainer",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Nenhum, Proprio, Soc)
DECLARE_ENUMERATION(SituacaoCarga, "SituacaoCarga", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaLogistica, Nova,
                    CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte,
                    EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas,
                    PermiteCTeManual)
DECLARE_ENUMERATION(SituacaoCancelamentoCarga, "SituacaoCancelamentoCarga",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, AgConfirmacao, EmCancelamento, Cancelada,
                    RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe, AgCancelamentoAverbacaoMDFe,
                    AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao, FinalizandoCancelamento,
                    AgAprovacaoSolicitacao, SolicitacaoReprovada)
DECLARE_ENUMERATION(TipoComponenteFrete, "TipoComponenteFrete", Dominio_ObjetosDeValor_Embarcador_Enumeradores, TODOS,
                    ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS, ValorKM, ValorKMExcedente, CLIENTE,
                    PISCONFIS, INCONSISTENTE)
DECLARE_ENUMERATION(AcondicionamentoCarga, "AcondicionamentoCarga", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    NaoDefinido, Paletizado, Estivado, Pendurado, Granel, Outros)
DECLARE_ENUMERATION(SituacaoCTeSefaz, "SituacaoCTeSefaz", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Autorizada,
                    Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento,
                    EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento,
                    AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA,
                    AnuladoGerencialmente)
DECLARE_ENUMERATION(TipoCancelamentoCarga, "TipoCancelamentoCarga", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Cancelamento, Anulacao)
DECLARE_ENUMERATION(DirecaoViagemMultimodal, "DirecaoViagemMultimodal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Todos, Norte, Sul, Leste, Oeste)
DECLARE_ENUMERATION(UsoMaterial, "UsoMaterial", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Revenda,
                    ContinuacaoProcessamento, Consumo, Imobilizado)
DECLARE_ENUMERATION(SituacaoFilial, "SituacaoFilial", Dominio_ObjetosDeValor_Embarcador_Enumeradores, SemSitaucao,
                    RecibidoDeMRDR, RequisitoDeCompra, PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar,
                    EmDescontinuacao, Descontinuado, DesativadoCriadoComErro)
DECLARE_ENUMERATION(TipoInclusaoPedagioBaseCalculoICMS, "TipoInclusaoPedagioBaseCalculoICMS",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, UsarPadrao, SempreIncluir, NuncaIncluir)
DECLARE_ENUMERATION(TipoEmbarcacao, "TipoEmbarcacao", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Nenhum, Alvarenga,
                    Barcaca, BarcacaPropulsada, Cargueiro, CatamaraMisto, CatamaraPassageiros, ChataCargueira,
                    ChataGraneleira, ChataMista, ChataTanque, Empurrador, Estimulacao, FerryBoat, Flotel, Flutuante,
                    CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico, ManuseioDeEspias, Pesquisa,
                    Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp, Graneleiro, MineroPetroleiro,
                    MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner, TanqueQuimico, RoRo, Draga,
                    Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp, PatrolVessel, TanqueGnl,
                    LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv)
DECLARE_ENUMERATION(TipoServicoCarga, "TipoServicoCarga", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Normal,
                    SubContratada, NormalESubContratada, Redespacho, RedespachoIntermediario, SVMProprio, SVMTerceiro,
                    Feeder, NaoInformado)
DECLARE_ENUMERATION(TipoOperacaoNotaFiscal, "TipoOperacaoNotaFiscal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Entrada, Saida)
DECLARE_ENUMERATION(EstadoCivil, "EstadoCivil", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Outros, Solteiro,
                    Casado, Divorciado, Desquitado, Viuvo)
DECLARE_ENUMERATION(DiaSemana, "DiaSemana", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Domingo, Segunda, Terca,
                    Quarta, Quinta, Sexta, Sabado)
DECLARE_ENUMERATION(TipoFilial, "TipoFilial", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Filial, Matriz, Agencia)
DECLARE_ENUMERATION(TipoFavorecidoCIOT, "TipoFavorecidoCIOT", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Transportador, Motorista)
DECLARE_ENUMERATION(TipoEmissaoCTeDocumentos, "TipoEmissaoCTeDocumentos",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoInformado, EmitePorPedidoAgrupado,
                    EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual,
                    EmitePorNotaFiscalAgrupadaEntrePedidos)
DECLARE_ENUMERATION(RegimeTributario, "RegimeTributario", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoInformado,
                    SimplesNacional, LucroReal, LucroPresumido)
DECLARE_ENUMERATION(Escolaridade, "Escolaridade", Dominio_ObjetosDeValor_Embarcador_Enumeradores, SemInstrucaoFormal,
                    EnsinoFundamental, EnsinoMedio, EnsinoSuperior, PosGraduacao, Mestrado, Doutorado)
DECLARE_ENUMERATION(TipoContaBanco, "TipoContaBanco", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Nenhum, Corrente,
                    Poupança, Salario)
DECLARE_ENUMERATION(TipoPagamentoCIOT, "TipoPagamentoCIOT", Dominio_ObjetosDeValor_Embarcador_Enumeradores, SemPgto,
                    Cartao, Deposito, Transferencia)
DECLARE_ENUMERATION(ParametroRateioFormula, "ParametroRateioFormula", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    todos, peso, distancia, porNotaFiscal, ValorMercadoria, porCTe, porValorCTe, MetroCubico,
                    porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume)
DECLARE_ENUMERATION(TipoCobrancaMultimodal, "TipoCobrancaMultimodal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario, CTeMultimodal, CTEAquaviario)
DECLARE_ENUMERATION(ModalPropostaMultimodal, "ModalPropostaMultimodal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto)
DECLARE_ENUMERATION(TipoModeloVeicularCarga, "TipoModeloVeicularCarga", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    SemModeloVeicular, Todos, Geral, Reboque, Tracao)
DECLARE_ENUMERATION(IndicadorIE, "IndicadorIE", Dominio_ObjetosDeValor_Embarcador_Enumeradores, ContribuinteICMS,
                    ContribuinteIsento, NaoContribuinte)
DECLARE_ENUMERATION(TipoServicoMultimodal, "TipoServicoMultimodal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Nenhum, Normal, Subcontratacao, RedespachoIntermediario, VinculadoMultimodalTerceiro,
                    VinculadoMultimodalProprio, Redespacho)
DECLARE_ENUMERATION(TipoPropostaMultimodal, "TipoPropostaMultimodal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Nenhum, CargaFechada, CargaFracionada, Feeder, VAS, TakePayFeeder, TAkePayCabotagem,
                    NoShowCabotagem, FaturamentoContabilidade)
DECLARE_ENUMERATION(IndicativoColetaEntrega, "IndicativoColetaEntrega", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    NaoInformado, Coleta, Entrega)
DECLARE_ENUMERATION(TipoComercial, "TipoComercial", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoComercial,
                    Vendedor, Gerente, Supervisor, GerenteNacional, GerenteRede, GerenteArea, Promotor,
                    SupervisorDanone)
DECLARE_ENUMERATION(SituacaoRetornoFreteRota, "SituacaoRetornoFreteRota",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, FreteValido, TabelaNaoEncontrada,
                    NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga, MaisQueUmaTabelaParaRota)
DECLARE_ENUMERATION(TipoCanhoto, "TipoCanhoto", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, NFe, Avulso,
                    CTeSubcontratacao, CTe)
DECLARE_ENUMERATION(SituacaoDigitalizacaoCanhoto, "SituacaoDigitalizacaoCanhoto",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todas, PendenteDigitalizacao, AgAprovocao,
                    Digitalizado, DigitalizacaoRejeitada, Cancelada)
DECLARE_ENUMERATION(SituacaoCanhoto, "SituacaoCanhoto", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todas, Pendente,
                    Justificado, RecebidoFisicamente, Extraviado, EntregueMotorista, EnviadoCliente, RecebidoCliente,
                    Cancelado)
DECLARE_ENUMERATION(FretePrepaid, "FretePrepaid", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Collect, Prepaid,
                    PrepaidAbroad)
DECLARE_ENUMERATION(TipoTrafego, "TipoTrafego", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Proprio, Mutuo,
                    Rodoferroviario, Rodoviario)
DECLARE_ENUMERATION(FerroviaResponsavel, "FerroviaResponsavel", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    FerroviaOrigem, FerroviaDestino)
DECLARE_ENUMERATION(InformacaoManuseio, "InformacaoManuseio", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Im01,
                    Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10, Im11, Im12, Im13, Im14, Im15, Im99)
DECLARE_ENUMERATION(UnidadeDeMedidaCTeAereo, "UnidadeDeMedidaCTeAereo", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Quilograma, QuilogramaBruto, Litros, TI, Unidades)
DECLARE_ENUMERATION(TipoOutroDocumento, "TipoOutroDocumento", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Declaracao, Dutoviario, Outros)
DECLARE_ENUMERATION(ModeloNotaFiscal, "ModeloNotaFiscal", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    NFModelo01Avulsa, Produtor)
DECLARE_ENUMERATION(ClassificacaoNFe, "ClassificacaoNFe", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos,
                    SemClassificacao, Revenda, NaoRevenda, NFEletronicos, GrandesVolumes, MateriaPrima, Retira, VM)
DECLARE_ENUMERATION(TipoIMO, "TipoIMO", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, ApenasIMO,
                    TodosDocumentos)
DECLARE_ENUMERATION(SituacaoTrackingDocumentacao, "SituacaoTrackingDocumentacao",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, SemRegistros, TodosRegistros)
DECLARE_ENUMERATION(TipoProbe, "TipoProbe", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoDefinido, Probe,
                    Termografo)
DECLARE_ENUMERATION(SituacaoAlteracaoPedido, "SituacaoAlteracaoPedido", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    AguardandoAprovacao, AguardandoAprovacaoTransportador, Aprovada, Reprovada)
DECLARE_ENUMERATION(RetornoSolicitacaoCancelamento, "RetornoSolicitacaoCancelamento",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Cancelada, EmCancelamento, CancelamentoRejeitado,
                    AguardandoAprovacao)
DECLARE_ENUMERATION(TipoTrackingDocumentacao, "TipoTrackingDocumentacao",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Todos, Cabotagem, Feeder)
DECLARE_ENUMERATION(TipoPedido, "TipoPedido", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Entrega, Coleta,
                    Reentrega)
DECLARE_ENUMERATION(PagamentoMaritimo, "PagamentoMaritimo", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoDefinido,
                    Collect, Prepaid, PrepaidAbroad)
DECLARE_ENUMERATION(SituacaoNFeSefaz, "SituacaoNFeSefaz", Dominio_ObjetosDeValor_Embarcador_Enumeradores, Autorizada,
                    Cancelada, Denegada)
DECLARE_ENUMERATION(ModalidadePagamentoFrete, "ModalidadePagamentoFrete",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Pago, A_Pagar, Outros, NaoDefinido)
DECLARE_ENUMERATION(TipoCalculoCargaFracionada, "TipoCalculoCargaFracionada",
                    Dominio_ObjetosDeValor_Embarcador_Enumeradores, Nenhum, Tonelada, MetroCubito)
DECLARE_ENUMERATION(StatusPedidoEmbarcador, "StatusPedidoEmbarcador", Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                    Todos, NaoDefinido, Aberto, BloqueadoPorRegra, BloqueadoPorVerba, AguardandoSalesForce, Liberado,
                    Encerrado)
DECLARE_ENUMERATION(StatusEXP, "StatusEXP", Dominio_ObjetosDeValor_Embarcador_Enumeradores, NaoDefinido,
                    AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado, EXPEXPParcialDistrib, Distrib, PVGerado)

// Dominio.ObjetosDeValor.Enumerador
DECLARE_ENUMERATION(OrgaoEmissorRG, "OrgaoEmissorRG", Dominio_ObjetosDeValor_Enumerador, Nenhum, SSP, CNH, MMA, DIC,
                    POF, IFP, POM, IPF, SES, MAE, MEX, SJS, SJ, SPTC, SECC, SEJUSP)
