/*
 * Holds the name material for generated snapshots: module prefixes with a purpose phrase, nouns in
 * plural and singular, and a small set of fixed CP932 comment strings.
 */
#include "application_names.h"

namespace fendrake::bench {

// comments.cpp joins purpose and prefix into a table comment, so {"AP", "Payables"} contributes
// both parts of one sentence.
const std::array<TModule, 16> kModules = {{
    {"AP", "Payables"},
    {"AR", "Receivables"},
    {"GL", "General Ledger"},
    {"PO", "Purchasing"},
    {"INV", "Inventory"},
    {"OE", "Order Entry"},
    {"HR", "Human Resources"},
    {"PA", "Projects"},
    {"FA", "Fixed Assets"},
    {"CE", "Cash Management"},
    {"WIP", "Work in Process"},
    {"BOM", "Bills of Material"},
    {"WSH", "Shipping"},
    {"QP", "Pricing"},
    {"ZX", "Tax"},
    {"XLA", "Subledger Accounting"},
}};

// The plural goes into table comments and the singular into column comments.
const std::array<TNoun, 24> kNouns = {{
    {"INVOICES", "INVOICE"},    {"INVOICE_LINES", "INVOICE_LINE"},
    {"PAYMENTS", "PAYMENT"},    {"HEADERS", "HEADER"},
    {"LINES", "LINE"},          {"DISTRIBUTIONS", "DISTRIBUTION"},
    {"SCHEDULES", "SCHEDULE"},  {"BATCHES", "BATCH"},
    {"ACCOUNTS", "ACCOUNT"},    {"BALANCES", "BALANCE"},
    {"JOURNALS", "JOURNAL"},    {"SUPPLIERS", "SUPPLIER"},
    {"SUPPLIER_SITES", "SITE"}, {"CUSTOMERS", "CUSTOMER"},
    {"ITEMS", "ITEM"},          {"TRANSACTIONS", "TRANSACTION"},
    {"RECEIPTS", "RECEIPT"},    {"REQUISITIONS", "REQUISITION"},
    {"SHIPMENTS", "SHIPMENT"},  {"ASSIGNMENTS", "ASSIGNMENT"},
    {"PERIODS", "PERIOD"},      {"RULES", "RULE"},
    {"HOLDS", "HOLD"},          {"EVENTS", "EVENT"},
}};

// Picked whole as table comments, or with a suffix appended as column comments.
const std::array<const char*, 6> kJapaneseComments = {
    "取引明細", "仕入先マスタ", "受注ヘッダ", "会計期間", "在庫品目", "支払予定",
};

}  // namespace fendrake::bench
