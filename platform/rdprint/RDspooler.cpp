// The text printer's raw jobs through the system's spooler (CUPS): one job
// of the bytes as they are, on a connection of the job's own.

#include "platform/rdprint/RDengine.h"

#include <cups/cups.h>

#include <memory>

namespace rdengine {
namespace {

struct FechaConexao {
    void operator()(http_t* conexao) const { httpClose(conexao); }
};
using Conexao = std::unique_ptr<http_t, FechaConexao>;

struct ApagaResposta {
    void operator()(ipp_t* resposta) const { ippDelete(resposta); }
};

// The spooler CUPS_SERVER or the client's settings name.
Conexao Conecta() {
    return Conexao(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

std::string Fila(http_t* conexao, const Job& job) {
    if (!job.fila.empty()) return job.fila;
    const char* padrao = cupsGetDefault2(conexao);
    return padrao ? padrao : "";
}

// Why the spooler would not take the job, in its own words, after what
// they mean for the queue when that is known.
std::string Motivo() {
    const std::string doSpooler = std::string("\"") + cupsLastErrorString() + "\"";
    switch (cupsLastError()) {
        case IPP_STATUS_ERROR_NOT_FOUND: return "o spooler não tem essa fila (" + doSpooler + ")";
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return "a fila não aceita trabalhos (" + doSpooler + ")";
        default: return "o spooler respondeu " + doSpooler;
    }
}

ERDprintError NaoEnviou(const Job& job, const std::string& fila) {
    return ERDprintError("A fila de impressão \"" + fila + "\" não recebeu \"" + job.titulo + "\": " + Motivo() + ".");
}

// The job made on the queue, asked of the spooler itself: the client's
// own call takes a queue it cannot find for a missing file.
int CriaTrabalho(http_t* conexao, const Job& job, const std::string& fila) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     fila.c_str());
    ipp_t* pedido = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.titulo.c_str());
    const std::unique_ptr<ipp_t, ApagaResposta> resposta(cupsDoRequest(conexao, pedido, "/"));
    if (!resposta || cupsLastError() > IPP_STATUS_OK_CONFLICTING) return 0;
    ipp_attribute_t* trabalho = ippFindAttribute(resposta.get(), "job-id", IPP_TAG_INTEGER);
    return trabalho ? ippGetInteger(trabalho, 0) : 0;
}

}  // namespace

void EnviaAoSpooler(const Job& job, const std::string& bytes) {
    const Conexao conexao = Conecta();
    if (!conexao)
        throw ERDprintError(std::string("O spooler de impressão (") + cupsServer() + ") não respondeu ao imprimir \"" +
                            job.titulo + "\".");
    const std::string fila = Fila(conexao.get(), job);
    if (fila.empty())
        throw ERDprintError("O spooler de impressão (" + std::string(cupsServer()) +
                            ") não tem fila padrão para imprimir \"" + job.titulo + "\".");
    const int trabalho = CriaTrabalho(conexao.get(), job, fila);
    if (trabalho == 0) throw NaoEnviou(job, fila);
    const bool enviou = cupsStartDocument(conexao.get(), fila.c_str(), trabalho, job.titulo.c_str(), CUPS_FORMAT_RAW,
                                          1) == HTTP_STATUS_CONTINUE &&
                        cupsWriteRequestData(conexao.get(), bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
    // Finished also after a failed write, so the spooler drops the job.
    const ipp_status_t fim = cupsFinishDocument(conexao.get(), fila.c_str());
    if (!enviou || fim > IPP_STATUS_OK_CONFLICTING) {
        const ERDprintError erro = NaoEnviou(job, fila);
        cupsCancelJob2(conexao.get(), fila.c_str(), trabalho, 0);
        throw erro;
    }
}

}  // namespace rdengine
